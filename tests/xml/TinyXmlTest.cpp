// The XML library both builds link: documents read, print back and report malformed input.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr const char* kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Device version=\"2.0\">\n"
    "  <Name>Gate &amp; yard</Name>\n"
    "  <Channel id=\"3\" enabled=\"true\"/>\n"
    "</Device>\n";

TEST(TinyXml, ParsesAndPrintsADocument) {
    TiXmlDocument doc;
    doc.Parse(kDocument, nullptr, TIXML_ENCODING_UTF8);
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();

    const TiXmlElement* root = doc.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Value(), "Device");
    EXPECT_STREQ(root->Attribute("version"), "2.0");
    EXPECT_STREQ(root->FirstChildElement("Name")->GetText(), "Gate & yard");
    int id = 0;
    EXPECT_EQ(root->FirstChildElement("Channel")->QueryIntAttribute("id", &id), TIXML_SUCCESS);
    EXPECT_EQ(id, 3);

    TiXmlPrinter printer;
    printer.SetIndent("  ");
    doc.Accept(&printer);
    std::printf("%s", printer.CStr());
    EXPECT_EQ(printer.Str(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<Device version=\"2.0\">\n"
              "  <Name>Gate &amp; yard</Name>\n"
              "  <Channel id=\"3\" enabled=\"true\" />\n"
              "</Device>\n");

    std::string streamed;
    streamed << doc;  // the STL interface
    EXPECT_NE(streamed.find("<Name>Gate &amp; yard</Name>"), std::string::npos);
}

TEST(TinyXml, BuildsADocumentAndReadsItBack) {
    TiXmlDocument doc;
    auto* root = new TiXmlElement("Config");
    doc.LinkEndChild(root);
    root->SetAttribute("count", 2);
    root->LinkEndChild(new TiXmlText("a<b"));
    std::string text;
    text << doc;
    EXPECT_EQ(text, "<Config count=\"2\">a&lt;b</Config>");

    TiXmlDocument again;
    again.Parse(text.c_str());
    ASSERT_FALSE(again.Error()) << again.ErrorDesc();
    EXPECT_STREQ(again.RootElement()->GetText(), "a<b");
}

TEST(TinyXml, MalformedInputIsAnError) {
    const char* cases[] = {"", "<a>", "<a></b>", "<a x=\"1></a>", "<a><!-- open"};
    for (const char* text : cases) {
        TiXmlDocument doc;
        doc.Parse(text);
        EXPECT_TRUE(doc.Error()) << "accepted: " << text;
    }
}

// A lead byte of a three-byte character just before the end once sent the position counter of the
// parser into an endless loop; the patched parser reports an attribute error.
TEST(TinyXml, TruncatedMultiByteCharacterEnds) {
    auto result = std::make_shared<std::promise<int>>();
    std::future<int> done = result->get_future();
    std::thread([result] {
        TiXmlDocument doc;
        doc.Parse("<a\xEF\"", nullptr, TIXML_ENCODING_UTF8);
        result->set_value(doc.ErrorId());
    }).detach();
    if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        std::fprintf(stderr, "the parser did not return: it lacks the fix for truncated characters\n");
        std::_Exit(EXIT_FAILURE);
    }
    EXPECT_EQ(done.get(), TiXmlBase::TIXML_ERROR_READING_ATTRIBUTES);
}

}  // namespace
