#include "ContentUpload.h"

#include <CommandConnections.h>
#include <DeviceExchange.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <Logonoff.h>
#include <SdkLog.h>
#include <StatusConvertErrorCode.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

namespace {

// The device answers the content in one of two forms behind the reply's length word: its status
// alone (u32 8, u32 status), or the rest of a reply header (u32 16, then random, status and
// value words).
constexpr std::uint32_t kContentStatusSize = 4;
constexpr std::uint32_t kContentHeadRest = 12;
constexpr std::uint32_t kContentHeadStatusAt = 4;

// Closes the link when it goes out of scope; the error of what went before stands.
class CUploadLink {
public:
    explicit CUploadLink(std::int32_t handle) : m_handle(handle) {}
    ~CUploadLink() {
        const CKeepLastError keep;
        CloseCommandConnection(m_handle, true);
    }
    CUploadLink(const CUploadLink&) = delete;
    CUploadLink& operator=(const CUploadLink&) = delete;
    std::int32_t Handle() const { return m_handle; }

private:
    std::int32_t m_handle;
};

// The content on the link that took the request; status is the device's answer to it.
bool SendContent(std::int32_t handle, const ContentUpload& upload, std::uint32_t& status) {
    SendDesc content;
    content.buffer = upload.content.data();
    content.length = static_cast<std::uint32_t>(upload.content.size());
    std::uint8_t answer[kContentHeadRest] = {};
    RecvDesc recv;
    recv.waitMs = upload.replyWaitMs;
    recv.buffer = answer;
    recv.bufferSize = sizeof answer;
    if (SendContentWithRecv(handle, &content, &recv) != 0) return false;
    if (recv.bodyLength == kContentStatusSize) {
        status = zrt::LoadU32Be(answer);
        return true;
    }
    if (recv.bodyLength == kContentHeadRest) {
        status = zrt::LoadU32Be(answer + kContentHeadStatusAt);
        return true;
    }
    return Fail(DUZ_AZU_ERR_RECEIVE);
}

}  // namespace

bool RunContentUpload(const UserView& user, const ContentUpload& upload) {
    LinkOpen open;
    open.link = MakeUserLink(user, upload.command);
    if (upload.connectWaitMs != 0) open.link.connectWaitMs = upload.connectWaitMs;
    open.openError = static_cast<std::uint32_t>(upload.openError);
    // The status of the last refused request; an upload that is not repeated hides a lost login
    // from the opener, which would send the request again.
    std::uint32_t refused = 0;
    open.exchange = [&](std::int32_t handle, std::uint32_t& status) {
        SendDesc send;
        send.buffer = upload.request.data();
        send.length = static_cast<std::uint32_t>(upload.request.size());
        RecvDesc recv;
        recv.waitMs = upload.replyWaitMs;
        if (SendCommandWithRecv(handle, upload.command, &send, &recv) == 0) return 0;
        refused = recv.status;
        SDK_LOG_ERR("content upload [%x] request failed, id: %d, status: %u", upload.command, user.id,
                    refused);
        status = upload.repeatAfterLogon ? refused : 0;
        return -1;
    };
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) {
        if (!upload.repeatAfterLogon && IsSessionLost(refused)) {
            // The session is made good again for the next call; this upload is not repeated.
            const CKeepLastError keep;
            ReLogonDevice(user.id);
        }
        return false;
    }
    CUploadLink link(opened.handle);
    std::uint32_t status = 0;
    if (!SendContent(link.Handle(), upload, status)) return false;
    if (status == kStatusSuccess) return true;
    SDK_LOG_ERR("content upload [%x] refused, id: %d, status: %u", upload.command, user.id, status);
    ConvertCommandStatusToErrorCode(&status);
    return false;
}
