// The STD commands: each is one row with its request line (method, path, condition, time-out)
// and the XML document it converts, in which direction, with which write argument. Adding a
// configuration is one row here.
#pragma once

#include "XmlMapping.h"

#include <cstdint>
#include <span>

// GET lines serve the get exports, PUT and DELETE lines the set export.
enum class StdMethod : std::uint8_t { Get, Put, Delete };

// The export method that may send a line of this method.
constexpr StdMethod ExportMethodOf(StdMethod method) {
    return method == StdMethod::Get ? StdMethod::Get : StdMethod::Put;
}

// How the device numbers its channels, from the logged-in user's device information.
struct DeviceNumbering {
    std::uint32_t channelCount;
    std::uint32_t firstChannel;
    std::uint32_t firstDigitalChannel;
    std::uint32_t digitalChannelCount;
    std::uint32_t alarmOutputCount = 0;
};

// SDK channel to device channel: analog channels keep their numbers, digital channels follow the
// analog ones on the device.
std::int32_t MapSdkChannelToDevice(const DeviceNumbering& numbering, std::int32_t channel);
std::int32_t MapDeviceChannelToSdk(const DeviceNumbering& numbering, std::int32_t channel);
// SDK alarm-output index (from 0) to the device's output number (from 1) and back; -1 for one
// the device does not have.
std::int32_t MapSdkAlarmOutToDevice(const DeviceNumbering& numbering, std::int32_t index);
std::int32_t MapDeviceAlarmOutToSdk(const DeviceNumbering& numbering, std::int32_t number);

// The write argument: the renumbered channel, the channel as the application gave it, the region
// ID, or the text of the renumbered channel, a 0 and the stream index plus 1 (channel 1, stream
// index 0: "101").
enum class StdXmlArgument : std::uint8_t { None, DeviceChannel, SdkChannel, RegionId, ChannelStreamText };

// What the condition of a request line carries, and so its exact size: nothing; a channel (4);
// a channel and a region (12); a channel and a stream index (20); a channel and a 16-bit preset
// ID (72); a channel and a 32-bit preset ID (268); a channel and a region byte (136). AnyChannel
// takes no condition and writes -1 in the channel's place.
enum class StdCondition : std::uint8_t {
    None,
    Channel,
    ChannelRegion,
    ChannelStream,
    ChannelPreset16,
    ChannelPreset32,
    ChannelRegionByte,
    AnyChannel,
};

// How a renumbered channel may end a request: Mapped and Mapped17 take every channel the
// numbering gives; NonZero also refuses a channel that maps to 0 (17).
enum class StdRefusal : std::uint8_t { Mapped, Mapped17, NonZero };

struct StdXmlRow {
    std::uint32_t stdCommand;
    StdMethod method;  // the method written into the line
    const char* path;  // each "%d" takes the next value: channel, then region, stream or preset
    StdCondition cond;
    std::uint32_t timeoutMs;      // receive time-out of the exchange; 0 for the default
    const XmlDocument* document;  // null: a document the SDK does not convert (capabilities)
    StdXmlArgument argument;
    StdRefusal refusal = StdRefusal::Mapped;
    const char* eventWord = nullptr;   // the event a schedule or trigger set names, its text argument
    const char* presetPath = nullptr;  // the path when the condition names a preset other than 0
};

// One exchange as the dispatcher sees it; buffers are the caller's.
struct StdXmlExchange {
    std::uint32_t stdCommand;
    StdMethod exportMethod;  // Get for a get export, Put for a set export
    const void* cond;
    std::uint32_t condSize;
    const void* in;
    std::uint32_t inSize;
    void* out;
    std::uint32_t outSize;
    const char* reply;  // not terminated
    std::uint32_t replyLength;
    char** body;  // a set's new body (delete[])
    std::uint32_t* bodyLength;
    const DeviceNumbering* numbering;
};

inline constexpr std::int32_t kStdXmlConverted = 0;
inline constexpr std::int32_t kStdXmlFailed = -1;
inline constexpr std::int32_t kStdXmlNoConversion = -2;

std::span<const StdXmlRow> StdXmlRows();
// The row of stdCommand, or null.
const StdXmlRow* FindStdXmlRow(std::uint32_t stdCommand);
// 0 converted, -1 failed (last error set), -2 no conversion for the command (last error 17).
std::int32_t ConvertSTDXmlByCommand(const StdXmlExchange& exchange);
