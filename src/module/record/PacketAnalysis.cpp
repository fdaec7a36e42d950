#include "PacketAnalysis.h"

#include <CompanionBinder.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <packetprobe/PacketProbe.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

constexpr const char* kNames[] = {"QORANA_CreateStreamEx", "QORANA_ClearBuffer", "QORANA_InputData",
                                  "QORANA_GetOnePacketEx", "QORANA_Destroy"};

using CreateFn = void*(PACKETPROBE_CALL*)(uint32_t, uint32_t);
using ClearFn = int(PACKETPROBE_CALL*)(void*);
using InputFn = int(PACKETPROBE_CALL*)(void*, const uint8_t*, uint32_t);
using PacketFn = int(PACKETPROBE_CALL*)(void*, QORANA_PACKET_INFO*);
using DestroyFn = int(PACKETPROBE_CALL*)(void*);

CompanionBinder& Binder() {
    static CompanionBinder binder(kAnalysisLib, kNames, DUZ_AZU_ERR_ANALYZE_HANDLE, "PacketProbe");
    return binder;
}

constexpr std::size_t kCreate = RowOf(kNames, "QORANA_CreateStreamEx");
constexpr std::size_t kClear = RowOf(kNames, "QORANA_ClearBuffer");
constexpr std::size_t kInput = RowOf(kNames, "QORANA_InputData");
constexpr std::size_t kPacket = RowOf(kNames, "QORANA_GetOnePacketEx");
constexpr std::size_t kDestroy = RowOf(kNames, "QORANA_Destroy");

template <typename Fn>
Fn Entry(std::size_t row) {
    return reinterpret_cast<Fn>(Binder().Entry(row));
}

}  // namespace

bool CPacketAnalysis::Open(std::uint32_t bufferSize) {
    Close();
    if (Binder().Load() == 0) {
        const auto create = Entry<CreateFn>(kCreate);
        const bool complete = Entry<ClearFn>(kClear) && Entry<InputFn>(kInput) && Entry<PacketFn>(kPacket) &&
                              Entry<DestroyFn>(kDestroy);
        if (create && complete) m_handle = create(bufferSize, 0);
        if (!m_handle) Binder().Unload();
    }
    if (!m_handle) {
        SDK_LOG_ERR("QORANA_CreateStreamEx failed!");
        return Fail(DUZ_AZU_ERR_ANALYZE_HANDLE);
    }
    return true;
}

void CPacketAnalysis::Close() {
    if (!m_handle) return;
    Entry<DestroyFn>(kDestroy)(m_handle);
    m_handle = nullptr;
    Binder().Unload();
}

void CPacketAnalysis::Clear() {
    if (m_handle) Entry<ClearFn>(kClear)(m_handle);
}

bool CPacketAnalysis::Input(std::span<const std::uint8_t> data) {
    return m_handle && data.size() <= UINT32_MAX &&
           Entry<InputFn>(kInput)(m_handle, data.data(), static_cast<std::uint32_t>(data.size())) == 0;
}

bool CPacketAnalysis::NextVehicleMeta(std::span<const std::uint8_t>& body) {
    if (!m_handle) return false;
    QORANA_PACKET_INFO info{};
    const auto next = Entry<PacketFn>(kPacket);
    while (next(m_handle, &info) == 0) {
        if (info.dwPacketType == QORANA_PACKET_VEHICLE &&
            info.dwPacketSubType == QORANA_SUBTYPE_VEHICLE_META && info.pPacketData &&
            (info.dwPacketLen == QORANA_VEHICLE_META_SHORT || info.dwPacketLen == QORANA_VEHICLE_META_LONG)) {
            body = {info.pPacketData, info.dwPacketLen};
            return true;
        }
    }
    return false;
}
