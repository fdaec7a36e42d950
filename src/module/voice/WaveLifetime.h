// Creation and destruction shared by the wave objects' plain functions.
#pragma once

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtWave.h>

#include <new>
#include <utility>

// A new object, opened; null with the error Open set (41 when the object itself has no memory).
template <class Wave, class... Args>
Wave* CreateOpenWave(const ZRT_WAVE_OPS* ops, Args&&... args) {
    auto* wave = new (std::nothrow) Wave(ops);
    if (!wave) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return nullptr;
    }
    if (wave->Open(std::forward<Args>(args)...) != 0) {
        delete wave;
        return nullptr;
    }
    return wave;
}

// 0 once closed and freed; -1 (object kept) when closing fails; a null object gives 17.
template <class Wave>
int DestroyClosedWave(Wave* wave) {
    if (!wave) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (wave->Close() != 0) return -1;
    delete wave;
    return 0;
}
