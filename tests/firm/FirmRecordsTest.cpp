// The firm's record maps: bounds, overlap and set-then-get through the walker.
#include <FieldMapCheck.h>
#include <FirmRecords.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FirmRecords, EveryMapIsSound) {
    for (const std::vector<std::string>& problems :
         {CheckFieldMapping(firm::kTriggerAudioMap), CheckFieldMapping(firm::kVideoOutputMap),
          CheckFieldMapping(firm::kArchivingDevicesMap), CheckFieldMapping(firm::kOemEventMap),
          CheckFieldMapping(firm::kArchiveDeviceMap), CheckFieldMapping(firm::kQatmMap),
          CheckFieldMapping(firm::kSubStreamMap)})
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}
