// The firm's two uploads of a body that may be large: the OEM configuration block and the sound
// of an event trigger. Each sends its command with a small request and, when the device takes it,
// the body as one content message on the same link. True, or false with the last error.
#pragma once

#include <UserView.h>

#include <cstdint>

namespace firm {

// The largest OEM configuration block and audio file.
constexpr std::uint32_t kMaxOemConfig = 65536;
constexpr std::uint32_t kMaxTriggerAudio = 81920;

// Sends length bytes of data (required, else 17; at most 65536, else 43) behind their length.
bool SetOemConfig(const UserView& user, const void* data, std::uint32_t length);

// Stores the local file at path as the sound of event-trigger audio index. The path must name a
// folder (17); the name after the last separator goes with the request, cut to 32 bytes. 35 when
// the file cannot be opened or read, 39 when it is empty, 43 above 81920 bytes, 7 when the
// device cannot be reached.
bool UploadTriggerAudio(const UserView& user, std::uint32_t index, const char* path);

}  // namespace firm
