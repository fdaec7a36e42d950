// The document cursor: forward-only lookups, stepping in and out, building and printing.
#include <XmlCursor.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kFour = "<Root><A>1</A><B>2</B><C>3</C><D><E>5</E></D></Root>";

TEST(XmlCursor, LookupsGoForwardOnly) {
    XmlCursor cursor;
    EXPECT_FALSE(cursor.FindElem("Root"));  // empty document
    ASSERT_TRUE(cursor.SetDoc(kFour));
    ASSERT_TRUE(cursor.FindElem("Root"));
    ASSERT_TRUE(cursor.IntoElem());
    ASSERT_TRUE(cursor.FindElem("C"));
    EXPECT_TRUE(cursor.FindElem("C"));   // its own name: no move
    // A failed lookup leaves the cursor where it was, so the tag and the data read next are still
    // those of C.
    EXPECT_FALSE(cursor.FindElem("A"));  // before the position
    EXPECT_EQ(cursor.GetTagName(), "C");
    EXPECT_EQ(cursor.GetData(), "3");
    ASSERT_TRUE(cursor.FindElem("D"));
    EXPECT_EQ(cursor.GetData(), "");  // first child is an element
    ASSERT_TRUE(cursor.IntoElem());
    EXPECT_FALSE(cursor.IntoElem());  // text only
    EXPECT_EQ(cursor.GetTagName(), "E");
    EXPECT_TRUE(cursor.OutOfElem());
    EXPECT_TRUE(cursor.OutOfElem());
    EXPECT_EQ(cursor.GetTagName(), "Root");
    EXPECT_FALSE(cursor.OutOfElem());  // past the root: none
    // Stepping out of the root returned false but also gave up the position, so there is no
    // current element to print. The document itself is kept, since FindElem finds Root again
    // without a new SetDoc.
    EXPECT_EQ(cursor.GetDoc(), "");
    EXPECT_TRUE(cursor.FindElem("Root"));  // searches from the root again
    EXPECT_TRUE(cursor.FindSiblingElem("Root"));
}

TEST(XmlCursor, FindSiblingStartsAtTheFirstOfTheLevel) {
    XmlCursor cursor;
    ASSERT_TRUE(cursor.SetDoc(kFour));
    cursor.FindElem("Root");
    cursor.IntoElem();
    cursor.FindElem("C");
    // The cursor stands on C, so FindElem could not go back to A. FindSiblingElem starts from the
    // first child of the same parent; when it finds nothing, as with Z, the cursor stays put.
    EXPECT_TRUE(cursor.FindSiblingElem("A"));
    EXPECT_FALSE(cursor.FindSiblingElem("Z"));
    EXPECT_EQ(cursor.GetTagName(), "A");
}

TEST(XmlCursor, RefusesMalformedAndEmptyText) {
    XmlCursor cursor;
    // One cursor takes the texts in turn. After each refusal FindElem must fail too, so no partly
    // parsed tree is left to search.
    for (const char* text : {"", "<a><b></a>", "<a", "junk", "<a>1</b>"}) {
        EXPECT_FALSE(cursor.SetDoc(text)) << text;
        EXPECT_FALSE(cursor.FindElem("a")) << text;
    }
}

std::string Repeat(const std::string& unit, std::size_t n) {
    std::string out;
    out.reserve(unit.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += unit;
    return out;
}

// n levels, each opened by unit (which must open one element named a) and closed by "</a>".
std::string Levels(const std::string& unit, std::size_t n) {
    return Repeat(unit, n) + Repeat("</a>", n);
}

// 256 element levels parse; a level more does not, wherever the markup hides what a plain count
// of tags would see: closes swallowed by a multi-byte character or inside a comment or a quoted
// value, opens inside a comment, CDATA, a value or a declaration.
TEST(XmlCursor, RefusesTextNestedDeeperThanTheBound) {
    constexpr std::size_t kBound = 256;
    // With 300 opens, 44 over the bound, a count that took the hidden tags for elements would
    // refuse text that has only one real level.
    const std::string hidden = Repeat("<a>", 300);
    // 0xE0 leads a three-byte UTF-8 character, so the two bytes after it are taken as part of it.
    // In element text those begin the close tag, which then closes nothing; in the quoted value
    // they are the quote and the bracket, so the value runs on to the next quote. In the
    // self-closed case r and 255 nested elements make exactly 256 levels, and the 5000 leaves add
    // no depth.
    const struct {
        const char* what;
        std::string text;
        bool parses;
    } cases[] = {
        {"at the bound", Levels("<a>", kBound), true},
        {"one deeper", Levels("<a>", kBound + 1), false},
        {"at the bound, self-closed leaves",
         "<r>" + Repeat("<b/>", 5000) + Levels("<a>", kBound - 1) + "</r>", true},
        {"wide", "<r>" + Repeat("<a>1</a>", 20000) + "</r>", true},
        {"the reported depth", Levels("<a>", 100000), false},
        {"closes in a multi-byte character", Levels("<a>x\xE0</a>", kBound + 1), false},
        {"closes in a multi-byte character, at the bound", Levels("<a>x\xE0</a>", kBound), true},
        {"closes in a comment", Levels("<a><!--</a>-->", kBound + 1), false},
        {"closes in a quoted value", Levels("<a v='</a>'>", kBound + 1), false},
        {"closes in a value with a multi-byte character", Levels("<a v='\xE0'></a>'>", kBound + 1), false},
        {"closes in CDATA", Levels("<a><![CDATA[</a>]]>", kBound + 1), false},
        {"opens in a comment", "<r><!--" + hidden + "--></r>", true},
        {"opens in CDATA", "<r><![CDATA[" + hidden + "]]></r>", true},
        {"opens in a quoted value", "<r v=\"" + hidden + "\"/>", true},
        {"opens in a declaration", "<?xml version=\"" + hidden + "\"?><r/>", true},
    };
    for (const auto& c : cases) {
        // A new cursor for each case keeps a document from an earlier case out of the ResetPos
        // check.
        XmlCursor cursor;
        EXPECT_EQ(cursor.SetDoc(c.text), c.parses) << c.what;
        EXPECT_EQ(cursor.ResetPos(), c.parses) << c.what << ": a refused text leaves no document";
    }
}

TEST(XmlCursor, BuildsAndPrintsWithoutDeclaration) {
    XmlCursor cursor;
    EXPECT_FALSE(cursor.AddChildElem("x", "1"));
    EXPECT_FALSE(cursor.AddChildNode("x"));
    EXPECT_FALSE(cursor.SetAttrib("a", "b"));
    ASSERT_TRUE(cursor.AddRootElem("Rule"));
    ASSERT_TRUE(cursor.SetAttrib("version", "2.0"));
    ASSERT_TRUE(cursor.AddChildElem("id", "4"));
    // AddChildElem moves the cursor onto the new child. Without this step out, name would be added
    // under id instead of beside it.
    cursor.OutOfElem();
    ASSERT_TRUE(cursor.AddChildElem("name", "a<b"));
    cursor.OutOfElem();
    ASSERT_TRUE(cursor.AddChildNode("Block"));
    ASSERT_TRUE(cursor.AddChildElem("empty", ""));
    cursor.OutOfElem();
    cursor.OutOfElem();
    EXPECT_EQ(cursor.GetDoc(),
              "<Rule version=\"2.0\">\n"
              "    <id>4</id>\n"
              "    <name>a&lt;b</name>\n"
              "    <Block>\n"
              "        <empty></empty>\n"
              "    </Block>\n"
              "</Rule>\n");
    char small[8];
    std::uint32_t length = 0;
    EXPECT_EQ(cursor.GetDocB(small, sizeof small, &length), XmlCursor::kTooLong);
    char big[256];
    // The text takes 117 bytes, which fits here but not in the 8 above. The string is built from
    // the returned length, not up to a terminating null.
    EXPECT_EQ(cursor.GetDocB(big, sizeof big, &length), 0);
    EXPECT_EQ(std::string(big, length), cursor.GetDoc());
}

TEST(XmlCursor, RemovesChildren) {
    XmlCursor cursor;
    ASSERT_TRUE(cursor.SetDoc("<R><a>1</a><a>2</a><b/></R>"));
    cursor.FindElem("R");
    EXPECT_TRUE(cursor.RemoveChildByNameAndText("a", "2"));
    EXPECT_FALSE(cursor.RemoveChildByName("zz"));
    // Positions count from 1 among the children still present: with the second a gone, b has moved
    // from 3 to 2.
    EXPECT_TRUE(cursor.RemoveChildElem(2));  // <b/>
    EXPECT_EQ(cursor.GetDoc(), "<R>\n    <a>1</a>\n</R>\n");
    // A copy takes over the position along with the document, so it stands on R without a lookup
    // of its own.
    XmlCursor copy(cursor);
    EXPECT_EQ(copy.GetTagName(), "R");
}

}  // namespace
