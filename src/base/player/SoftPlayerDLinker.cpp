#include "SoftPlayerDLinker.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

CompanionBinder& PlayerBinder() {
    static CompanionBinder binder(kPlayerLib, kPlayerEntryNames, DUZ_AZU_ERR_PLAYER_LOAD, "RendoKit");
    return binder;
}

int LoadPlayerLib() {
    return PlayerBinder().Load();
}

int UnloadPlayerLib() {
    return PlayerBinder().Unload();
}
