// Device log searches (search kind 1): the old log, the V30 log, the smart-event log and the
// matrix platform's log, with minor types translated for the model families that number them
// their own way.
#pragma once

#include "LogTypes.h"
#include "SearchSession.h"

#include <cstdint>
#include <span>
#include <vector>

constexpr std::uint32_t kCmdFindLog = 0x30e00;
constexpr std::uint32_t kCmdFindLogV30 = 0x111000;
constexpr std::uint32_t kCmdFindSmartLog = 0x111001;
constexpr std::uint32_t kCmdFindLogMatrix = 0x111002;

// Record sizes the fetch exports give.
constexpr std::uint32_t kLogFetchOld = 100;
constexpr std::uint32_t kLogFetchV30 = 12072;
constexpr std::uint32_t kLogFetchPeopleCount = 312;

class CSearchLog : public CSearchSession {
public:
    int Start(const SearchStart& start) override;
    int Init() override;
    int FindNext(std::uint8_t* record, std::uint32_t size, std::int32_t* status) override;

protected:
    bool ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) override;
    bool CopyPending(std::uint8_t* record, std::uint32_t size) override;
    bool HasPending() const override { return m_store.Pending(); }
    void FreeStore() override { m_store.Free(); }
    LinkKind CounterKind() const override { return LinkKind::kLogSearch; }
    bool FailFirst() const override { return true; }

private:
    bool StoreOne(std::span<const std::uint8_t> device);
    std::uint32_t ToSdk(std::uint32_t major, std::uint32_t minor) const {
        return LogTypeToSdk(m_model, major, minor);
    }

    CRecordStore m_store;
    LogModel m_model = LogModel::kOther;
    std::uint32_t m_deviceVersion = 0;
    std::uint8_t m_chanBytes[5] = {};  // device-information bytes 48..52
};
