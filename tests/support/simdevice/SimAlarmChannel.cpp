// The set-ups that arm a link for pushed alarms: the alarm channel's two and the motion-area
// channel's.
#include "SimProtocol.h"

namespace simdev {

namespace {
constexpr std::uint32_t kCmdMotionAreaSetup = 0x212046;
}  // namespace

bool IsAlarmArming(std::uint32_t command) {
    return command == kCmdAlarmSetup || command == kCmdAlarmSetupV30 || command == kCmdMotionAreaSetup;
}

}  // namespace simdev
