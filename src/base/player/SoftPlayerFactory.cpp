#include "SoftPlayerFactory.h"

#include "SoftDecodePlayer.h"
#include "SoftPlayerDLinker.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

IPlayerInterface* CreateSoftPlayer() {
    if (LoadPlayerLib() != 0) return nullptr;
    auto* player = new CSoftDecodePlayer();
    if (!player) {
        UnloadPlayerLib();
        return nullptr;
    }
    if (player->AcquirePort() != 0) {
        delete player;
        UnloadPlayerLib();
        return nullptr;
    }
    return player;
}

int DestroySoftPlayer(IPlayerInterface* player) {
    if (!dynamic_cast<CSoftDecodePlayer*>(player)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    delete player;
    UnloadPlayerLib();
    return 0;
}
