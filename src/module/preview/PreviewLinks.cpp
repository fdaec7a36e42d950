#include "PreviewLinks.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

int CPreviewLinks::SendOnMain(std::uint32_t command, SendDesc* send) {
    const std::int32_t main = m_main.load();
    if (main == -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    return SendHeaderWithoutRecv(main, command, send);
}

void CPreviewLinks::Close() {
    const std::int32_t secondary = m_secondary.exchange(-1);
    const std::int32_t main = m_main.exchange(-1);
    if (secondary != -1) CloseCommandConnection(secondary, true);
    if (main != -1) CloseCommandConnection(main, true);
}

void CPreviewLinks::Stop() {
    const std::int32_t secondary = m_secondary.load();
    const std::int32_t main = m_main.load();
    if (secondary != -1) CloseCommandConnection(secondary, false);
    if (main != -1) CloseCommandConnection(main, false);
}
