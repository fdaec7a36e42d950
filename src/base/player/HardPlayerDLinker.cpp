#include "HardPlayerDLinker.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

CompanionBinder& CardBinder() {
    static CompanionBinder binder(kCardLib, kCardEntryNames, DUZ_AZU_ERR_CARD_LOAD, "HdcKit");
    return binder;
}

int LoadCardLib() {
    return CardBinder().Load();
}

int UnloadCardLib() {
    return CardBinder().Unload();
}
