// Binds live view to the user store: a live view counts its links, takes its credential and
// reports its exceptions through the store, which sits below this module and never names it.
#include "PreviewUserFacts.h"

#include "ExceptionNotify.h"
#include "UserCtrl.h"

#include <cstdio>

namespace {

bool Credential(std::int32_t userId, char* out, std::size_t cap) {
    Credentials c;
    if (!GetUserCtrl()->GetCredentials(userId, c)) return false;
    std::snprintf(out, cap, "%s:%s", c.user, c.password);
    return true;
}

void IncLink(std::int32_t userId) {
    GetUserCtrl()->IncLink(userId, LinkKind::kPreview);
}
void DecLink(std::int32_t userId) {
    GetUserCtrl()->DecLink(userId, LinkKind::kPreview);
}

const bool g_registered = [] {
    PreviewUserHooks hooks;
    hooks.incPreviewLink = &IncLink;
    hooks.decPreviewLink = &DecLink;
    hooks.credential = &Credential;
    hooks.notifyException = &NotifyException;
    RegisterPreviewUserHooks(hooks);
    return true;
}();

}  // namespace
