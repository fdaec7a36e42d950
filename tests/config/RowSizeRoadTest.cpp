// Every command row through the exports: a caller's buffer one byte short of the row's SDK size
// is refused (17) before anything reaches the device, on each road the row serves, for a device
// that passes the row's gate and for an old one that the gate sends to a fallback.
#include "ConfigFixture.h"

#include <ConfigLookup.h>
#include <ExportGuard.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// Older than every gate of the tree.
constexpr std::uint32_t kOldestVersion = 0x01000000;
// Newer than every gate of the tree.
constexpr std::uint32_t kNewestVersion = 0x05000000;

class RowSizeRoadTest : public ConfigFixture {
protected:
    // The (command, direction) pairs the rows serve through GetDVRConfig and SetDVRConfig.
    static std::set<std::pair<std::uint32_t, std::uint32_t>> Roads() {
        std::set<std::pair<std::uint32_t, std::uint32_t>> roads;
        for (const ConfigRow* row : CommandRows()) {
            if (row->options.items.condItemSize) continue;
            const std::uint32_t command = row->sdkCommand;
            if (row->use == RowUse::Pair) {
                roads.insert({command, kDirectionGet});
                roads.insert({command + 1, kDirectionSet});
            }
            if (row->use == RowUse::Get || row->use == RowUse::Either) roads.insert({command, kDirectionGet});
            if (row->use == RowUse::Set || row->use == RowUse::Either) roads.insert({command, kDirectionSet});
        }
        return roads;
    }
    // The SDK size that the row found for the logged-in device asks of the caller.
    std::uint32_t SdkSize(std::uint32_t command, std::uint32_t direction) {
        const ConfigRow* row = nullptr;
        ExportUserBool(user, [&](const UserView& view) {
            row = FindCommandRow(command, direction, view);
            return true;
        });
        return row ? row->sdkSize : 0;
    }
    void CheckEveryRoad() {
        std::size_t checked = 0;
        for (const auto& [command, direction] : Roads()) {
            const std::uint32_t size = SdkSize(command, direction);
            if (size == 0) continue;  // refused as unknown on this device
            SCOPED_TRACE(std::to_string(command) + (direction == kDirectionGet ? " get" : " set"));
            std::vector<std::uint8_t> buffer(size, 0);
            const std::uint32_t dwSize = size;
            if (size >= 4) std::memcpy(buffer.data(), &dwSize, 4);
            device.ClearRequests();
            DWORD returned = 0;
            const BOOL ok = direction == kDirectionGet
                                ? DUZ_AZU_GetDVRConfig(user, command, 1, buffer.data(), size - 1, &returned)
                                : DUZ_AZU_SetDVRConfig(user, command, 1, buffer.data(), size - 1);
            EXPECT_FALSE(ok);
            EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
            EXPECT_EQ(CommandsSent(), 0u);
            ++checked;
        }
        EXPECT_GT(checked, 100u);
    }
};

}  // namespace

// No command is claimed by two rows, on one road or on its two: whichever file's rows are asked
// first, a command has one row, so the order of the rows decides nothing.
TEST(RowRoads, EachCommandHasOneRow) {
    std::map<std::uint32_t, const ConfigRow*> rowOf;
    for (const ConfigRow* row : CommandRows())
        for (const std::uint32_t direction : {kDirectionGet, kDirectionSet})
            for (const std::uint32_t command : {row->sdkCommand, row->sdkCommand + 1}) {
                if (!RowServes(*row, command, direction)) continue;
                const auto [at, fresh] = rowOf.insert({command, row});
                EXPECT_TRUE(fresh || at->second == row)
                    << command << (direction == kDirectionGet ? " get" : " set") << " on " << std::hex
                    << DeviceCommandOf(*row, direction) << ", another road on " << at->second->deviceCommand;
            }
    EXPECT_GT(rowOf.size(), 100u);
}

TEST_F(RowSizeRoadTest, AShortCallerIsRefusedBeforeAnyExchangeOnANewerDevice) {
    Relogin(kNewestVersion);
    CheckEveryRoad();
}

TEST_F(RowSizeRoadTest, AShortCallerIsRefusedBeforeAnyFallbackOnAnOldDevice) {
    Relogin(kOldestVersion);
    CheckEveryRoad();
}
