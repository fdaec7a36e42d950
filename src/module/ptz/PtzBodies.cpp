#include "PtzBodies.h"

#include <GlobalCtrl.h>
#include <UserRecord.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <new>

namespace {
constexpr std::uint32_t kTransparentMark = 2;
constexpr std::uint32_t kTransparentHead = 8;
}  // namespace

PtzBody& PtzBody::Word(std::uint32_t value) {
    zrt::StoreU32Be(m_bytes.data() + m_size, value);
    m_size += 4;
    return *this;
}

PtzBody& PtzBody::Byte(std::uint8_t value) {
    m_bytes[m_size++] = value;
    return *this;
}

PtzBody& PtzBody::Half(std::uint16_t value) {
    zrt::StoreU16Be(m_bytes.data() + m_size, value);
    m_size += 2;
    return *this;
}

std::uint32_t PtzCommandWord(std::uint32_t command, std::uint32_t stop) {
    return stop ? ~command : command;
}

bool PtzControlArgumentsValid(std::uint32_t command, std::uint32_t stop) {
    return command != kPtzNoCommand && (stop == 0 || stop == 1);
}

PtzBody PtzCruiseBody(std::int32_t channel, std::uint32_t command, std::uint8_t route, std::uint8_t point,
                      std::uint16_t value, std::uint32_t deviceVersion) {
    // Old devices count routes and points from 0; byte arithmetic wraps 0 to 255.
    if (deviceVersion < kVersionNewLogin) {
        --route;
        --point;
        if (command == kCruiseCommandWithValue) --value;
    }
    PtzBody body;
    body.Word(static_cast<std::uint32_t>(channel)).Word(command).Byte(route).Byte(point).Half(value);
    return body;
}

PtzBody PtzZoomBody(std::int32_t channel, const std::int32_t (&words)[kZoomWords]) {
    PtzBody body;
    body.Word(static_cast<std::uint32_t>(channel));
    for (std::int32_t w : words) body.Word(static_cast<std::uint32_t>(w));
    return body;
}

bool PtzTransparentBody(std::int32_t channel, const std::uint8_t* bytes, std::uint32_t length,
                        std::vector<std::uint8_t>& body) {
    const std::uint64_t total = std::uint64_t{length} + kTransparentHead;
    if (total > 0xFFFFFFFFu) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return false;
    }
    try {
        body.assign(static_cast<std::size_t>(total), 0);
    } catch (const std::bad_alloc&) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return false;
    }
    zrt::StoreU32Be(body.data(), kTransparentMark);
    zrt::StoreU32Be(body.data() + 4, static_cast<std::uint32_t>(channel));
    if (length) std::memcpy(body.data() + kTransparentHead, bytes, length);
    return true;
}
