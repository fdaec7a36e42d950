#include "VcaElements.h"

#include "ConvertAddress.h"
#include "ConvertDirection.h"
#include "ConvertHelpers.h"

#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

template <typename Polygon, std::uint32_t Points>
void ConvertPolygonOf(std::uint8_t* net, Polygon* host, int direction) {
    if (!net || !host) return;
    if (IsToDevice(direction))
        zrt::StoreU32Be(net, host->dwPointNum);
    else
        host->dwPointNum = zrt::LoadU32Be(net);
    for (std::uint32_t i = 0; i < Points; ++i)
        ConvertPointX1000(net + 4 + kPointWireSize * i, &host->struPos[i], direction);
}

void CopyByte(std::uint8_t* net, unsigned char* host, int direction) {
    if (IsToDevice(direction))
        *net = *host;
    else
        *host = *net;
}

}  // namespace

void PackFlagBits(std::uint8_t* net, const std::uint8_t* flags, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        if (flags[i]) net[i / 8] = static_cast<std::uint8_t>(net[i / 8] | (1u << (i % 8)));
    }
}

void UnpackFlagBits(const std::uint8_t* net, std::uint8_t* flags, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        flags[i] = static_cast<std::uint8_t>((net[i / 8] >> (i % 8)) & 1u);
}

void ConvertVcaLine(std::uint8_t* net, DUZ_AZU_VCA_LINE* host, int direction) {
    if (!net || !host) return;
    ConvertPointX1000(net, &host->struStart, direction);
    ConvertPointX1000(net + kPointWireSize, &host->struEnd, direction);
}

void ConvertVcaPolygon(std::uint8_t* net, DUZ_AZU_VCA_POLYGON* host, int direction) {
    ConvertPolygonOf<DUZ_AZU_VCA_POLYGON, DUZ_AZU_VCA_MAX_POLYGON_POINTS>(net, host, direction);
}

void ConvertVcaPolygon20(std::uint8_t* net, DUZ_AZU_VCA_POLYGON20* host, int direction) {
    ConvertPolygonOf<DUZ_AZU_VCA_POLYGON20, DUZ_AZU_VCA_MAX_POLYGON20_POINTS>(net, host, direction);
}

void ConvertVcaRegion(std::uint8_t* net, DUZ_AZU_VCA_REGION* host, int direction) {
    if (!net || !host) return;
    CopyByte(net, &host->byRegionType, direction);
    if (host->byRegionType == DUZ_AZU_VCA_REGION_POLYGON)
        ConvertVcaPolygon20(net + 4, &host->uShape.struPolygon, direction);
    else
        ConvertRectX1000(net + 4, &host->uShape.struRect, direction);
}

int ConvertVcaRectPair(std::uint8_t* net, DUZ_AZU_VCA_RECT_PAIR* host, int direction) {
    if (!net || !host) return -1;
    CopyByte(net, &host->byValue0, direction);
    CopyByte(net + 1, &host->byValue1, direction);
    if (ConvertRectX1000(net + 4, &host->struFirst, direction) != 1) return -1;
    if (ConvertRectX1000(net + 4 + kRectWireSize, &host->struSecond, direction) != 1) return -1;
    return 0;
}

void ConvertVcaMask96(std::uint8_t* net, DUZ_AZU_VCA_MASK96* host, int direction) {
    if (!net || !host) return;
    if (IsToDevice(direction)) {
        zrt::StoreU32Be(net, host->dwValue);
        PackFlagBits(net + 4, host->byFlags, DUZ_AZU_VCA_MASK_FLAGS);
        return;
    }
    host->dwValue = zrt::LoadU32Be(net);
    UnpackFlagBits(net + 4, host->byFlags, DUZ_AZU_VCA_MASK_FLAGS);
}

void ConvertCalibrationItem(std::uint8_t* net, DUZ_AZU_VCA_CALIBRATION_ITEM* host, int direction) {
    if (!net || !host) return;
    CopyByte(net, &host->byValue, direction);
    ConvertPointX1000(net + 4, &host->struFirst, direction);
    ConvertPointX1000(net + 8, &host->struSecond, direction);
    if (IsToDevice(direction))
        ConvertFloatToU32X1000(net + 12, host->fValue);
    else
        host->fValue = ThousandthsToFloat(zrt::LoadU32Be(net + 12));
}

void ConvertVcaDevInfo(std::uint8_t* net, DUZ_AZU_VCA_DEV_INFO* host, int direction) {
    if (!net || !host) return;
    ConvertIpAddrStruct(net, &host->struAddress, direction, 1);
    if (IsToDevice(direction))
        zrt::StoreU16Be(net + 24, host->wPort);
    else
        host->wPort = zrt::LoadU16Be(net + 24);
    CopyByte(net + 26, &host->byValue146, direction);
    CopyByte(net + 27, &host->byValue147, direction);
}

void ConvertByteTriple(std::uint8_t* net, std::uint8_t* host, int direction) {
    if (!net || !host) return;
    if (IsToDevice(direction)) {
        std::memset(net, 0, kByteTripleSize);
        std::memcpy(net, host, 3);
    } else {
        std::memset(host, 0, kByteTripleSize);
        std::memcpy(host, net, 3);
    }
}
