// The alarm kinds a device sends, one row each: the record's fixed size, the SDK structure and
// its converter, and the picture or data blocks that follow the record. The alarm channel and
// the listen dispatch both convert through this table, and both pack an alarm with its blocks
// through CAlarmPacket, so that every record and block is checked against the delivered bytes
// the same way.
#pragma once

#include "AlarmRecords.h"

#include <zentnetsdk/ZentNetSDKAlarmEvents.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// Device alarm types (the message type of an alarm channel).
enum AlarmType : std::uint32_t {
    kAlarmTypeInfo = 20,
    kAlarmTypeSnap = 23,
    kAlarmType1150 = 65,
    kAlarmType1151 = 66,
    kAlarmTypeFaceDetection = 68,
    kAlarmTypeRule = 102,
    kAlarmTypePdc = 103,
    kAlarmTypeInfoV30 = 104,
    kAlarmTypeIpcCfg = 105,
    kAlarmTypeVideoPlatform = 110,
    kAlarmType1110 = 120,
    kAlarmType1111 = 121,
    kAlarmType1106 = 123,
    kAlarmTypeFaceSnap = 125,
    kAlarmTypeAlarmHost = 130,
    kAlarmType4006 = 146,
    kAlarmTypeInfoV40 = 147,
    kAlarmTypeMatrix = 150,
    kAlarmType1130 = 154,
    kAlarmTypePlate = 170,
    kAlarmTypeThermometry = 220,
    kAlarmTypeFireDetection = 246,
    kAlarmType8000 = 700,
};

// Where the pointer fields of a packed alarm point: at the blocks' copies in the packed buffer,
// or still at the blocks in the received message (valid while the callback runs).
enum class BlockPointers { Copies, Source };

constexpr std::uint32_t kMaxAlarmBlocks = 8;

// One block of a converted structure: where its pointer field is and how long the block is.
struct AlarmBlockRef {
    std::size_t pointerAt;
    std::uint32_t length;
};

struct AlarmKind {
    std::uint32_t type;
    std::uint32_t command;     // SDK command of the alarm over an alarm channel
    std::uint32_t recordSize;  // the record's fixed part
    std::uint32_t structSize;
    // Zeroes and fills the structure from the bytes that start with the record. 0 or -1.
    int (*convert)(AlarmRecord bytes, void* structure);
    // Lists the structure's blocks in the order they follow the record: their count, or -1 with
    // last error 11 when they contradict each other. Null for kinds without blocks.
    int (*blocks)(const void* structure, AlarmBlockRef (&out)[kMaxAlarmBlocks]);
    BlockPointers channelPointers;  // how the alarm channel delivers them
};

// The row of a device alarm type; null for a type without one. The V40 alarm (147) has its own
// packer (CAlarmInfoV40Message) and no row.
const AlarmKind* FindAlarmKind(std::uint32_t type);
// Kinds without a channel type of their own.
const AlarmKind& AlarmInfoHostKind();   // the alarm information in host word order
const AlarmKind& AlarmInfoExKind();     // the 92-byte alarm information, host word order
const AlarmKind& Alarm4008Kind();       // type 146's record without its length check
const AlarmKind& PlateResultV50Kind();  // plate result, pictures, then the V50 extension

// The blocks of a converted plate result against the body it came in. The plain form: each
// picture must fit behind the record (else 790), and the record, pictures, flagged 320-byte block
// and data block together must fit the body (else 17). The V50 form: the record, pictures and
// extension must fit (else 17). The fault's last error is set.
struct PlateBlockCheck {
    enum Fault { kNone, kPictureTooLong, kBlocksTooLong } fault = kNone;
    std::uint32_t picture = 0;   // kPictureTooLong: which picture
    std::uint64_t required = 0;  // the bytes the record and its blocks need
};
PlateBlockCheck CheckPlateBlocks(const DUZ_AZU_PLATE_RESULT& plate, std::uint64_t bodyLength, bool v50);

// The largest structure of the table.
constexpr std::size_t kMaxAlarmStructure = 12448 + 64;

enum class PackResult { Ok, Refused, NoMemory };

// One converted alarm, ready to deliver: the structure and its blocks in one buffer. Structures
// without blocks stay in the object's own storage; only alarms with blocks allocate.
class CAlarmPacket {
public:
    CAlarmPacket() = default;
    CAlarmPacket(const CAlarmPacket&) = delete;
    CAlarmPacket& operator=(const CAlarmPacket&) = delete;

    // Converts the record at the start of `bytes` and packs its blocks behind the structure.
    // Refused: the converter's or the blocks' last error is set. NoMemory: last error 41.
    PackResult Pack(const AlarmKind& kind, AlarmRecord bytes, BlockPointers pointers);
    // Converts only: the structure, its blocks still in the received bytes. 0 or -1.
    int Convert(const AlarmKind& kind, AlarmRecord bytes);
    // Packs what Convert left.
    PackResult PackConverted(const AlarmKind& kind, AlarmRecord bytes, BlockPointers pointers);

    // The converted structure (valid after Convert or Pack).
    template <typename T>
    T& As() {
        return *std::launder(reinterpret_cast<T*>(m_fixed));
    }
    char* Data() { return m_heap ? reinterpret_cast<char*>(m_heap.get()) : reinterpret_cast<char*>(m_fixed); }
    std::uint32_t Length() const { return m_length; }
    // The block bytes that followed the record; the record's fixed part is the kind's.
    std::uint64_t BlockBytes() const { return m_blockBytes; }
    // The total the packed buffer needs, structure and blocks (valid after Convert).
    std::uint64_t PackedSize(const AlarmKind& kind);

private:
    alignas(std::max_align_t) unsigned char m_fixed[kMaxAlarmStructure];
    std::unique_ptr<std::uint64_t[]> m_heap;
    std::uint32_t m_length = 0;
    std::uint64_t m_blockBytes = 0;
};
