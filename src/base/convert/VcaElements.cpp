/*
 * Lays out analysis shapes, addresses and device records field by field, each map pairing device
 * offsets with host members. One map serves both directions, since the FieldMap passed in knows
 * which way it runs. Larger maps nest smaller ones at an offset, so inner offsets are relative to
 * the nested element: a region holds a polygon or a rectangle, and the device-channel record
 * reaches the address pair through its channel and device parts.
 */
#include "VcaElements.h"

namespace {

// The largest width or height a rectangle's u16 thousandths can hold.
constexpr float kRectSideLimit = 65.535f;

template <typename Polygon>
void MapPolygonOf(FieldMap& wire, Polygon& host) {
    wire.Number(0, host.dwPointNum);
    // The points start behind the 4-byte count, so slot 2 lies at 4 + 2 * 4 = 12.
    wire.Records(4, kPointWireSize, host.struPos, MapVcaPoint);
}

void MapIpAddrIn(FieldMap& wire, DUZ_AZU_IPADDR& host, FieldMap::Ipv4Order order) {
    wire.Ipv4Text(0, host.sIpV4, order);
    wire.Ipv6Text(4, host.sIpV6);
}

}  // namespace

void MapVcaPoint(FieldMap& wire, DUZ_AZU_VCA_POINT& host) {
    wire.Thousandths16(0, host.fX);
    wire.Thousandths16(2, host.fY);
}

void MapVcaRect(FieldMap& wire, DUZ_AZU_VCA_RECT& host) {
    // A side the wire cannot hold is refused and the rectangle is not written.
    if (wire.GetDirection() == FieldMap::Direction::ToWire) {
        // Both comparisons are false for NaN, so it is refused just as a negative side is; fX and
        // fY are not tested here.
        const auto inRange = [](float side) { return side >= 0.0f && side <= kRectSideLimit; };
        const bool holds = inRange(host.fWidth) && inRange(host.fHeight);
        wire.Require(holds);
        if (!holds) return;
    }
    wire.Thousandths16(0, host.fX);
    wire.Thousandths16(2, host.fY);
    wire.Thousandths16(4, host.fWidth);
    wire.Thousandths16(6, host.fHeight);
}

void MapVcaLine(FieldMap& wire, DUZ_AZU_VCA_LINE& host) {
    wire.Record(0, host.struStart, MapVcaPoint);
    wire.Record(kPointWireSize, host.struEnd, MapVcaPoint);
}

void MapVcaPolygon(FieldMap& wire, DUZ_AZU_VCA_POLYGON& host) {
    MapPolygonOf(wire, host);
}

void MapVcaPolygon20(FieldMap& wire, DUZ_AZU_VCA_POLYGON20& host) {
    MapPolygonOf(wire, host);
}

void MapVcaRegion(FieldMap& wire, DUZ_AZU_VCA_REGION& host) {
    wire.Number(0, host.byRegionType);
    // Coming in, the type byte has just been read into the host, so it must be mapped before this
    // test. Both shapes start at 4.
    if (host.byRegionType == DUZ_AZU_VCA_REGION_POLYGON)
        wire.Record(4, host.uShape.struPolygon, MapVcaPolygon20);
    else
        wire.Record(4, host.uShape.struRect, MapVcaRect);
}

void MapVcaRectPair(FieldMap& wire, DUZ_AZU_VCA_RECT_PAIR& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Record(4, host.struFirst, MapVcaRect);
    // 4 + 8 = 12, directly behind the first rectangle.
    wire.Record(4 + kRectWireSize, host.struSecond, MapVcaRect);
}

void MapVcaMask96(FieldMap& wire, DUZ_AZU_VCA_MASK96& host) {
    wire.Number(0, host.dwValue);
    wire.FlagBits(4, host.byFlags);
}

void MapCalibrationItem(FieldMap& wire, DUZ_AZU_VCA_CALIBRATION_ITEM& host) {
    wire.Number(0, host.byValue);
    wire.Record(4, host.struFirst, MapVcaPoint);
    wire.Record(8, host.struSecond, MapVcaPoint);
    wire.Thousandths32(12, host.fValue);
}

void MapIpAddr(FieldMap& wire, DUZ_AZU_IPADDR& host) {
    MapIpAddrIn(wire, host, FieldMap::Ipv4Order::FirstPartFirst);
}

void MapIpAddrLastPartFirst(FieldMap& wire, DUZ_AZU_IPADDR& host) {
    MapIpAddrIn(wire, host, FieldMap::Ipv4Order::LastPartFirst);
}

void MapVcaDevInfo(FieldMap& wire, DUZ_AZU_VCA_DEV_INFO& host) {
    wire.Record(0, host.struAddress, MapIpAddrLastPartFirst);
    // The address pair fills bytes 0 to 19; 20 to 23 are not mapped here.
    wire.Number(24, host.wPort);
    wire.Number(26, host.byValue146);
    wire.Number(27, host.byValue147);
}

void ConvertVcaChanAddrInfo(FieldMap& wire, DUZ_AZU_VCA_CHAN_ADDR_INFO& host) {
    wire.Number(0, host.byValue0);
    wire.Record(4, host.struAddress, MapIpAddrLastPartFirst);
    wire.Number(28, host.wValue148);
    wire.Number(30, host.byValue150);
}

void ConvertVcaDevAddrInfo(FieldMap& wire, DUZ_AZU_VCA_DEV_ADDR_INFO& host) {
    wire.Record(0, host.struDevInfo, MapVcaDevInfo);
    // MapVcaDevInfo, nested at 0, ends with byte 27, so this record's own fields begin at 28.
    wire.Number(28, host.byValue148);
    wire.Bytes(100, host.byBytes220);
    wire.Bytes(132, host.byBytes252);
    wire.Number(144, host.byValue264);
}

void ConvertVcaDevChanInfo(FieldMap& wire, DUZ_AZU_VCA_DEV_CHAN_INFO& host) {
    wire.Record(4, host.struChanInfo, ConvertVcaChanAddrInfo);
    wire.Record(4 + kVcaChanAddrInfoWireSize, host.struDevInfo, ConvertVcaDevAddrInfo);
}
