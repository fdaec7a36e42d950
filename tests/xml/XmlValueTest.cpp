// Typed element values, floats, detection targets and normalised coordinates.
#include <XmlValue.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace {

// Leaves the cursor on the first child of a root that must be named R. It uses EXPECT because
// ASSERT works only in functions that return void.
XmlCursor Inside(const char* document) {
    XmlCursor cursor;
    EXPECT_TRUE(cursor.SetDoc(document));
    cursor.FindElem("R");
    cursor.IntoElem();
    return cursor;
}

TEST(XmlValue, ReadsScalarsInDocumentOrder) {
    XmlCursor cursor = Inside(
        "<R><b>true</b><B>TRUE</B><i>-5</i><l>abc</l><e></e><big>99999999999</big><u8>300</u8>"
        "<u16> 65537</u16><f>0.25</f></R>");
    std::uint8_t flag = 7, upper = 7, small = 0;
    std::int32_t i = 9, letters = 9, empty = 9, big = 0;
    std::uint16_t u16 = 0;
    float f = 0;
    EXPECT_EQ(STDXmlNodeValue(&flag, cursor, "b", XVT_READ_BOOL, 0), 1);
    // The word is matched by case: TRUE in capitals is refused and upper keeps its 7.
    EXPECT_EQ(STDXmlNodeValue(&upper, cursor, "B", XVT_READ_BOOL, 0), 0);
    EXPECT_EQ(STDXmlNodeValue(&i, cursor, "i", XVT_READ_INT32, 0), 1);
    // Text without digits still counts as read and gives 0, while the empty element after it
    // returns 0 and keeps the old 9.
    EXPECT_EQ(STDXmlNodeValue(&letters, cursor, "l", XVT_READ_INT32, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&empty, cursor, "e", XVT_READ_INT32, 0), 0);
    // A value too large for 32 bits stops at 2147483647, but the narrower types keep the low bits:
    // 300 becomes 44 in a byte and 65537 becomes 1 in 16 bits.
    EXPECT_EQ(STDXmlNodeValue(&big, cursor, "big", XVT_READ_INT32, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&small, cursor, "u8", XVT_READ_UINT8, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&u16, cursor, "u16", XVT_READ_UINT16, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&f, cursor, "f", XVT_READ_FLOAT, 0), 1);
    std::int32_t before = 42;
    // A missing element returns 1 and changes nothing, so a result of 1 does not prove that a
    // value was stored.
    EXPECT_EQ(STDXmlNodeValue(&before, cursor, "i", XVT_READ_INT32, 0), 1);  // behind the cursor: missing
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(upper, 7);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(letters, 0);
    EXPECT_EQ(empty, 9);
    EXPECT_EQ(big, 2147483647);
    EXPECT_EQ(small, 300 & 0xFF);
    EXPECT_EQ(u16, 1);
    EXPECT_EQ(f, 0.25f);
    EXPECT_EQ(before, 42);
}

TEST(XmlValue, StringsAreBoundedByTheirField) {
    XmlCursor cursor = Inside("<R><s>0123456789012345678901234567890123456789</s></R>");
    char field[33] = {};
    std::memset(field, 'x', sizeof field);
    // The limit is 32 though the array has 33 bytes: the extra x shows that no terminating null is
    // written past the limit.
    EXPECT_EQ(STDXmlNodeValue(field, cursor, "s", XVT_READ_STRING, 32), 1);
    EXPECT_EQ(std::string(field, 32), "01234567890123456789012345678901");
    EXPECT_EQ(field[32], 'x');

    XmlCursor out;
    out.AddRootElem("R");
    char full[32];
    std::memset(full, 'a', sizeof full);
    // The array has no terminating null, so the limit of 32 is what ends the text.
    EXPECT_EQ(STDXmlNodeValue(full, out, "s", XVT_WRITE_STRING, 32), 1);
    EXPECT_EQ(out.GetDoc(), "<R>\n    <s>" + std::string(32, 'a') + "</s>\n</R>\n");
}

TEST(XmlValue, WritesScalars) {
    XmlCursor out;
    out.AddRootElem("R");
    std::uint8_t yes = 1, two = 2, byte = 255;
    std::int32_t negative = -12;
    std::uint16_t word = 65535;
    std::uint32_t dword = 4294967295u;
    EXPECT_EQ(STDXmlNodeValue(&yes, out, "b", XVT_WRITE_BOOL, 0), 1);
    // A flag of 2 returns 0 and adds no element, and the type 0x46 below ends the same way.
    EXPECT_EQ(STDXmlNodeValue(&two, out, "b2", XVT_WRITE_BOOL, 0), 0);
    EXPECT_EQ(STDXmlNodeValue(&negative, out, "i", XVT_WRITE_INT32, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&byte, out, "u8", XVT_WRITE_UINT8, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&word, out, "u16", XVT_WRITE_UINT16, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&dword, out, "u32", XVT_WRITE_UINT32, 0), 1);
    EXPECT_EQ(STDXmlNodeValue(&dword, out, "x", 0x46, 0), 0);
    EXPECT_EQ(out.GetDoc(),
              "<R>\n    <b>true</b>\n    <i>-12</i>\n    <u8>255</u8>\n    <u16>65535</u16>\n"
              "    <u32>4294967295</u32>\n</R>\n");
}

TEST(XmlValue, FloatsAreBoundedAndLocaleFree) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied to a string because a later setlocale call may overwrite the text that previous
    // points to.
    const std::string saved = previous != nullptr ? previous : "C";
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                       std::setlocale(LC_NUMERIC, "German_Germany.1252") != nullptr;
    XmlCursor out;
    out.AddRootElem("R");
    const float f = 0.955f, huge = 3.4e38f, half = 2.5f;
    EXPECT_EQ(AddFloatXmlElem(&f, out, "two", 2), 1);
    // Seven decimals return 1 too, but the element comes out empty.
    EXPECT_EQ(AddFloatXmlElem(&f, out, "seven", 7), 1);
    EXPECT_EQ(AddFloatXmlElem(&huge, out, "huge", 6), 1);
    EXPECT_EQ(AddFloatXmlElem(&half, out, "one", 1), 1);
    // 0.955f is 0.95499998...; 3.4e38f is 339999995214436424907732413799364296704.
    EXPECT_EQ(out.GetDoc(),
              "<R>\n    <two>0.95</two>\n    <seven></seven>\n"
              "    <huge>339999995214436424907732413799364296704.000000</huge>\n    <one>2.5</one>\n</R>\n");
    XmlCursor in = Inside("<R><f>1.5</f></R>");
    float read = 0;
    STDXmlNodeValue(&read, in, "f", XVT_READ_FLOAT, 0);
    EXPECT_EQ(read, 1.5f);
    // The locale holds for the whole process, so it is put back for the tests that follow. Without
    // a comma locale the dots above prove nothing, so the last check makes the test fail rather
    // than pass unnoticed.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(comma) << "the comma-decimal locale (de_DE.UTF-8 or German_Germany.1252) is not installed";
}

TEST(XmlValue, DetectionTargetWords) {
    XmlCursor in = Inside("<R><t>vehicle</t><u>cat</u></R>");
    std::uint8_t target = 9;
    EXPECT_EQ(ConvertDetectionTarget(&target, in, "t", kXmlRead), 1);
    EXPECT_EQ(target, 2);
    EXPECT_EQ(ConvertDetectionTarget(&target, in, "u", kXmlRead), 0);
    // Here a missing element returns 0, unlike in STDXmlNodeValue, and target keeps the 2 it got
    // from vehicle.
    EXPECT_EQ(ConvertDetectionTarget(&target, in, "missing", kXmlRead), 0);
    EXPECT_EQ(target, 2);
    XmlCursor out;
    out.AddRootElem("R");
    std::uint8_t human = 1, other = 3;
    EXPECT_EQ(ConvertDetectionTarget(&human, out, "t", kXmlWrite), 1);
    EXPECT_EQ(ConvertDetectionTarget(&other, out, "t", kXmlWrite), 0);
    EXPECT_EQ(ConvertDetectionTarget(&human, out, "t", 7), 0);
    EXPECT_EQ(out.GetDoc(), "<R>\n    <t>human</t>\n</R>\n");
}

TEST(XmlValue, TextBufferReplacesThePreviousBody) {
    XmlCursor out;
    out.AddRootElem("R");
    // The buffer goes in and its replacement comes back through the same pointer, and the caller
    // frees what comes back with delete[]. The stale 99 becomes 6, the length of the printed root
    // and its newline.
    char* body = new char[4];
    std::uint32_t length = 99;
    ASSERT_EQ(XmlDocToTextBuffer(&body, &length, out), 1);
    EXPECT_EQ(std::string(body, length), "<R />\n");
    delete[] body;
}

std::string Region(int points) {
    std::string text = "<R><RegionCoordinatesList>";
    for (int i = 0; i < points; ++i) {
        text += "<RegionCoordinates><positionX>" + std::to_string(100 + i) + "</positionX><positionY>" +
                std::to_string(900 - i) + "</positionY></RegionCoordinates>";
    }
    return text + "</RegionCoordinatesList></R>";
}

TEST(XmlValue, RegionCoordinatesRoundTripEveryThousandth) {
    DUZ_AZU_VCA_POLYGON polygon{};
    XmlCursor in = Inside(Region(12).c_str());
    // Sizes of 0 and -3 both fall back to 1000. X is divided by it and Y is also turned over: 100
    // gives 0.1, and 900 gives 1 - 0.9 = 0.1.
    EXPECT_EQ(ReadRegionCoordinates(in, polygon, 0, -3), 1);  // not positive: 1000
    EXPECT_EQ(polygon.dwPointNum, 10u);                       // past the tenth ignored
    EXPECT_FLOAT_EQ(polygon.struPos[0].fX, 0.1f);
    EXPECT_FLOAT_EQ(polygon.struPos[0].fY, 0.1f);
    EXPECT_FLOAT_EQ(polygon.struPos[9].fX, 0.109f);

    // Each whole number from 0 to 1000 must come back as it was. Most thousandths have no exact
    // float value, so a writer that cut off the decimals could print one too few.
    for (int v = 0; v <= 1000; ++v) {
        XmlCursor one;
        std::string doc = "<R><CalibratingCoordinates><positionX>" + std::to_string(v) +
                          "</positionX><positionY>" + std::to_string(v) +
                          "</positionY></CalibratingCoordinates></R>";
        ASSERT_TRUE(one.SetDoc(doc));
        one.FindElem("R");
        one.IntoElem();
        DUZ_AZU_VCA_POINT point{};
        ReadCalibratingCoordinates(one, point, 1000, 1000);
        XmlCursor out;
        out.AddRootElem("R");
        WriteCalibratingCoordinates(out, point);
        ASSERT_EQ(out.GetDoc(), "<R>\n    <CalibratingCoordinates>\n        <positionX>" + std::to_string(v) +
                                    "</positionX>\n        <positionY>" + std::to_string(v) +
                                    "</positionY>\n    </CalibratingCoordinates>\n</R>\n");
    }

    XmlCursor out;
    out.AddRootElem("R");
    DUZ_AZU_VCA_POLYGON many{};
    many.dwPointNum = 11;  // more than the polygon holds: ten are written
    // The points are all alike, so counting one X text gives the number of points written. In Y,
    // 0.25 turns over to 0.75 and prints as 750.
    for (auto& p : many.struPos) p = {0.25f, 0.25f};
    WriteRegionCoordinates(out, many);
    const std::string doc = out.GetDoc();
    std::size_t written = 0;
    for (std::size_t at = doc.find("<positionX>250</positionX>"); at != std::string::npos;
         at = doc.find("<positionX>250</positionX>", at + 1)) {
        ++written;
    }
    EXPECT_EQ(written, 10u);
    EXPECT_NE(doc.find("<positionY>750</positionY>"), std::string::npos);
}

}  // namespace
