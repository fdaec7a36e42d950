#include "CardDevice.h"

#include "CardChannelTable.h"
#include "HardPlayerDLinker.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <mutex>

namespace {

// A card call's result: 0, or 68 for any failure code (kept as the last card result).
int CardResult(LONG result) {
    return KeepCardResult(result) ? 0 : Fail(DUZ_AZU_ERR_CARD_CALL, -1);
}

bool ChannelIndexValid(const CardChannelTable& table, LONG channel) {
    return channel >= 0 && static_cast<std::size_t>(channel) < table.channels.size();
}

// Under the table lock, with the device initialised and its reference held.
int ApplyDirectDraw(CardChannelTable& table) {
    if (LoadCardLib() != 0) return -1;
    auto init = HDC_ENTRY(HW_InitDirectDraw);
    if (!init) {
        UnloadCardLib();
        return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    }
    const LONG result = init(table.ddrawFirst, table.ddrawSecond);
    if (!KeepCardResult(result)) {
        SDK_LOG_DBG("card HW_InitDirectDraw[%p-%p] failed[%#08x]", reinterpret_cast<void*>(table.ddrawFirst),
                    reinterpret_cast<void*>(table.ddrawSecond), static_cast<unsigned>(result));
        UnloadCardLib();
        return Fail(DUZ_AZU_ERR_CARD_CALL, -1);
    }
    SDK_LOG_DBG("card HW_InitDirectDraw[%p-%p] success", reinterpret_cast<void*>(table.ddrawFirst),
                reinterpret_cast<void*>(table.ddrawSecond));
    table.ddrawApplied = true;
    return 0;
}

// An undo keeps the failing call's result for DUZ_AZU_GetCardLastError_Card.
void CloseChannels(CardChannelTable& table, bool keepResults) {
    if (auto close = HDC_ENTRY(HW_ChannelClose))
        for (const CardChannel& c : table.channels) {
            if (c.handle == kClosedCardChannel) continue;
            const LONG result = close(c.handle);
            if (keepResults) KeepCardResult(result);
        }
    table.channels.clear();
    table.count = 0;
}

// Gives back everything a device initialisation took.
void ReleaseDeviceLocked(CardChannelTable& table, bool keepResults) {
    CloseChannels(table, keepResults);
    if (auto release = HDC_ENTRY(HW_ReleaseDecDevice)) {
        const LONG result = release();
        if (keepResults) KeepCardResult(result);
    }
    table.initialised = false;
    UnloadCardLib();
}

template <typename Fn, typename... A>
int PinnedCall(Fn (*entry)(), A... args) {
    CompanionPin pin(CardBinder());
    auto fn = entry();
    if (!pin.Held() || !fn) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    return CardResult(fn(args...));
}

}  // namespace

LONG CardChannelCount() {
    CardChannelTable& table = CardChannels();
    std::lock_guard<CZrtMutex> hold(table.lock);
    return table.initialised ? table.count : 0;
}

int CardInitDevice(LONG* count) {
    CardChannelTable& table = CardChannels();
    std::lock_guard<CZrtMutex> hold(table.lock);
    if (!table.initialised) {
        if (LoadCardLib() != 0) return -1;
        auto initDevice = HDC_ENTRY(HW_InitDecDevice);
        auto open = HDC_ENTRY(HW_ChannelOpen);
        if (!initDevice || !open) {
            UnloadCardLib();
            return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
        }
        table.channels.clear();
        table.count = 0;
        if (!KeepCardResult(initDevice(&table.count)) || table.count < 0) {
            table.count = 0;
            UnloadCardLib();
            return Fail(DUZ_AZU_ERR_CARD_CALL, -1);
        }
        for (LONG number = 0; number < table.count; ++number) {
            DWORD handle = 0;
            const LONG result = open(number, &handle);
            if (!KeepCardResult(result)) {
                SDK_LOG_DBG("card HW_ChannelOpen failed[%#08x] in %d", static_cast<unsigned>(result),
                            static_cast<int>(number));
                ReleaseDeviceLocked(table, false);
                return Fail(DUZ_AZU_ERR_CARD_CALL, -1);
            }
            table.channels.push_back({handle, false});
        }
        table.initialised = true;
        if (table.ddrawFirst != 0 && !table.ddrawApplied) {
            ApplyDirectDraw(table);
            if (!table.ddrawApplied) table.ddrawFirst = table.ddrawSecond = 0;
        }
    }
    if (count) *count = table.count;
    return 0;
}

int CardReleaseDevice() {
    CardChannelTable& table = CardChannels();
    std::lock_guard<CZrtMutex> hold(table.lock);
    if (!table.initialised || !HDC_ENTRY(HW_ReleaseDecDevice) || !HDC_ENTRY(HW_ChannelClose))
        return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    ReleaseDeviceLocked(table, true);
    return 0;
}

int CardInitDirectDraw(std::uintptr_t first, std::uintptr_t second) {
    CardChannelTable& table = CardChannels();
    std::lock_guard<CZrtMutex> hold(table.lock);
    table.ddrawFirst = first;
    table.ddrawSecond = second;
    if (!table.initialised) return 0;
    if (!table.ddrawApplied) return ApplyDirectDraw(table);
    // Already applied: set the new output up without a second reference.
    auto init = HDC_ENTRY(HW_InitDirectDraw);
    if (!init) return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    return CardResult(init(first, second));
}

int CardReleaseDirectDraw() {
    CardChannelTable& table = CardChannels();
    std::lock_guard<CZrtMutex> hold(table.lock);
    if (!table.ddrawApplied) {
        if (table.ddrawFirst == 0) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
        table.ddrawFirst = table.ddrawSecond = 0;  // kept, never applied: nothing to undo
        return 0;
    }
    auto release = HDC_ENTRY(HW_ReleaseDirectDraw);
    if (!release) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    const LONG result = release();
    table.ddrawFirst = table.ddrawSecond = 0;
    table.ddrawApplied = false;
    UnloadCardLib();
    return CardResult(result);
}

int CardRefreshSurface() {
    return PinnedCall(+[] { return HDC_ENTRY(HW_RefreshSurface); });
}
int CardRestoreSurface() {
    return PinnedCall(+[] { return HDC_ENTRY(HW_RestoreSurface); });
}
int CardClearSurface() {
    return PinnedCall(+[] { return HDC_ENTRY(HW_ClearSurface); });
}

int CardSetDspErrMsg(std::uintptr_t first, std::uintptr_t second) {
    return PinnedCall(
        +[] { return HDC_ENTRY(HW_SetDspDeadlockMsg); }, first, second);
}

int CardResetDsp(LONG channel) {
    CompanionPin pin(CardBinder());
    auto reset = HDC_ENTRY(HW_ResetDsp);
    if (!pin.Held() || !reset) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    CardChannelTable& table = CardChannels();
    {
        std::lock_guard<CZrtMutex> hold(table.lock);
        if (!ChannelIndexValid(table, channel)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        CardChannel& entry = table.channels[channel];
        if (entry.handle != kClosedCardChannel) {
            if (auto close = HDC_ENTRY(HW_ChannelClose)) KeepCardResult(close(entry.handle));
            entry.handle = kClosedCardChannel;
        }
    }
    return CardResult(reset(channel));
}

int CardGetSerialNo(LONG channel, void* out) {
    CompanionPin pin(CardBinder());
    auto serial = HDC_ENTRY(HW_GetDeviceSerialNo);
    if (!pin.Held() || !serial) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    DWORD handle = kClosedCardChannel;
    {
        CardChannelTable& table = CardChannels();
        std::lock_guard<CZrtMutex> hold(table.lock);
        if (!ChannelIndexValid(table, channel) || !out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        handle = table.channels[channel].handle;
    }
    return CardResult(serial(handle, out));
}
