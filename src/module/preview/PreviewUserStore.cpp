// Binds live view to the user store: a live view learns its user's device, counts its links and
// reports its exceptions through the store, which sits below this module and never names it.
#include "PreviewUserFacts.h"

#include "ExceptionNotify.h"
#include "Logonoff.h"
#include "UserCtrl.h"

#include <cstdio>

namespace {

// Bytes of the login's device information that decide how a live view asks for its stream.
constexpr DevInfoByte kDevInfoInterleave = static_cast<DevInfoByte>(55);
constexpr DevInfoByte kDevInfoHttpTunnel = static_cast<DevInfoByte>(57);
constexpr DevInfoByte kDevInfoStandardStreams = static_cast<DevInfoByte>(90);
constexpr DevInfoByte kDevInfoRequestType = static_cast<DevInfoByte>(92);
constexpr DevInfoByte kDevInfoRecordStreams = static_cast<DevInfoByte>(93);

bool LookUp(std::int32_t userId, PreviewDeviceFacts* out) {
    UserCtrl* store = GetUserCtrl();
    UserLinkFacts link;
    StreamProtocolInfo stream;
    if (!store->GetLinkFacts(userId, link) || !store->GetStreamProtocolInfo(userId, stream)) return false;
    out->deviceAddr = link.deviceAddr;
    out->deviceUserId = link.deviceUserId;
    out->deviceVersion = link.deviceVersion;
    out->streamProtocolWord = stream.word;
    out->streamCapability = stream.nibble;
    out->devInfo55 = store->GetDevInfoByte(userId, kDevInfoInterleave);
    out->devInfo57 = store->GetDevInfoByte(userId, kDevInfoHttpTunnel);
    out->devInfo90 = store->GetDevInfoByte(userId, kDevInfoStandardStreams);
    out->devInfo92 = store->GetDevInfoByte(userId, kDevInfoRequestType);
    out->devInfo93 = store->GetDevInfoByte(userId, kDevInfoRecordStreams);
    return true;
}

bool Credential(std::int32_t userId, char* out, std::size_t cap) {
    Credentials c;
    if (!GetUserCtrl()->GetCredentials(userId, c)) return false;
    std::snprintf(out, cap, "%s:%s", c.user, c.password);
    return true;
}

bool Relogon(std::int32_t userId) {
    return ReLogonDevice(userId) == 0;
}

void IncLink(std::int32_t userId) {
    GetUserCtrl()->IncLink(userId, LinkKind::kPreview);
}
void DecLink(std::int32_t userId) {
    GetUserCtrl()->DecLink(userId, LinkKind::kPreview);
}

const bool g_registered = [] {
    PreviewUserHooks hooks;
    hooks.lookup = &LookUp;
    hooks.incPreviewLink = &IncLink;
    hooks.decPreviewLink = &DecLink;
    hooks.credential = &Credential;
    hooks.relogon = &Relogon;
    hooks.notifyException = &NotifyException;
    RegisterPreviewUserHooks(hooks);
    return true;
}();

}  // namespace
