// The document cursor: forward-only lookups, stepping in and out, building and printing.
#include <XmlCursor.h>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(cursor.FindSiblingElem("A"));
    EXPECT_FALSE(cursor.FindSiblingElem("Z"));
    EXPECT_EQ(cursor.GetTagName(), "A");
}

TEST(XmlCursor, RefusesMalformedAndEmptyText) {
    XmlCursor cursor;
    for (const char* text : {"", "<a><b></a>", "<a", "junk", "<a>1</b>"}) {
        EXPECT_FALSE(cursor.SetDoc(text)) << text;
        EXPECT_FALSE(cursor.FindElem("a")) << text;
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
    EXPECT_EQ(cursor.GetDocB(big, sizeof big, &length), 0);
    EXPECT_EQ(std::string(big, length), cursor.GetDoc());
}

TEST(XmlCursor, RemovesChildren) {
    XmlCursor cursor;
    ASSERT_TRUE(cursor.SetDoc("<R><a>1</a><a>2</a><b/></R>"));
    cursor.FindElem("R");
    EXPECT_TRUE(cursor.RemoveChildByNameAndText("a", "2"));
    EXPECT_FALSE(cursor.RemoveChildByName("zz"));
    EXPECT_TRUE(cursor.RemoveChildElem(2));  // <b/>
    EXPECT_EQ(cursor.GetDoc(), "<R>\n    <a>1</a>\n</R>\n");
    XmlCursor copy(cursor);
    EXPECT_EQ(copy.GetTagName(), "R");
}

}  // namespace
