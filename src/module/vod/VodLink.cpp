#include "VodLink.h"

#include <array>

#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {
constexpr std::uint32_t kStartReplyWaitMs = 120000;
constexpr std::uint32_t kRecvScale = 16;  // the receive buffer grows by this factor
constexpr std::size_t kStartReplySize = 512;
}  // namespace

int CVodLink::Open(const LinkParam& link, zrt::ByteSpan request, std::uint32_t startType,
                   std::int32_t sessionIndex, VodStartReply& parsed) {
    if (m_handle != -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    std::array<std::uint8_t, kStartReplySize> buffer{};
    LinkOpen open;
    open.link = link;
    open.body = request;
    open.replyWaitMs = kStartReplyWaitMs;
    open.replyBuffer = buffer;
    open.opened = [](std::int32_t handle) {
        ScaleUpSocketBuffer(handle, 1, kRecvScale);
        return 0;
    };
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) {
        char address[64] = {};
        ZRT_GetAddrString(&link.deviceAddr, address, sizeof(address));
        SDK_LOG_ERR("[%d] vod link dvr[%s:%d] failed [%u]", sessionIndex, address,
                    ZRT_GetAddrPort(&link.deviceAddr), opened.status);
        return -1;
    }
    SDK_LOG_DBG("[%d] vod SendCommandWithRecv succ", sessionIndex);
    if (!ParseVodStartReply(startType, zrt::ByteSpan(buffer.data(), opened.received), parsed)) {
        SDK_LOG_ERR("[%d] vod start reply of %u bytes not understood", sessionIndex, opened.received);
        CloseCommandConnection(opened.handle, true);
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    }
    m_handle = opened.handle;
    return 0;
}

int CVodLink::Attach(LinkDataCallBack callback, void* context) {
    if (AttachRecvCallBack(m_handle, callback, context) == 0) return 0;
    Close();
    return -1;
}

void CVodLink::Close() {
    const std::int32_t handle = m_handle.exchange(-1);
    if (handle != -1) CloseCommandConnection(handle, true);
}

int CVodLink::Send(std::uint32_t command, zrt::ByteSpan body) const {
    const std::int32_t handle = m_handle;
    if (handle == -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    SendDesc send;
    send.buffer = body.data();
    send.length = static_cast<std::uint32_t>(body.size());
    return SendHeaderWithoutRecv(handle, command, &send) == 0 ? 0 : -1;
}

int CVodLink::SendWord(std::uint32_t command, std::uint32_t value) const {
    std::uint8_t body[4];
    zrt::StoreU32Be(body, value);
    return Send(command, body);
}

int CVodLink::SendTime(std::uint32_t command, const DateTime6& t) const {
    std::uint8_t body[24];
    const std::uint32_t words[6] = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    for (int i = 0; i < 6; ++i) zrt::StoreU32Be(body + i * 4, words[i]);
    return Send(command, body);
}
