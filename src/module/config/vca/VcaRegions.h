// The region, calibration and analysed-channel configurations of video-content analysis, one
// map a record.
#pragma once

#include <ConfigConvert.h>

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

#include <cstdint>

constexpr std::uint32_t kVcaCmd161WireSize = 132;
constexpr std::uint32_t kVcaCmd163WireSize = 7172;
constexpr std::uint32_t kVcaCmd165WireSize = 148;
constexpr std::uint32_t kVcaCmd167WireSize = 200;
constexpr std::uint32_t kVcaCmd169WireSize = 68;
constexpr std::uint32_t kVcaCmd173WireSize = 5604;
constexpr std::uint32_t kVcaCmd175WireSize = 1908;
constexpr std::uint32_t kVcaCmd181WireSize = 96;
constexpr std::uint32_t kVcaCmd183WireSize = 260;
constexpr std::uint32_t kVcaCmd185WireSize = 80;
constexpr std::uint32_t kVcaCmd191WireSize = 280;
constexpr std::uint32_t kVcaCmd197WireSize = 24;
constexpr std::uint32_t kVcaCmd199WireSize = 44;
constexpr std::uint32_t kVcaCmd400WireSize = 380;
constexpr std::uint32_t kVcaCmd407WireSize = 1388;
constexpr std::uint32_t kVcaCmd409WireSize = 812;

// Neither direction checks the length word of these; a get sets dwSize.
extern const FieldMapping<DUZ_AZU_VCA_CMD161_CFG> kVcaCmd161Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD163_CFG> kVcaCmd163Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD165_CFG> kVcaCmd165Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD167_CFG> kVcaCmd167Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD169_CFG> kVcaCmd169Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD173_CFG> kVcaCmd173Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD175_CFG> kVcaCmd175Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD181_CFG> kVcaCmd181Map;
// A get checks the device's length word (else 6); a set takes the caller's dwSize as it stands.
extern const FieldMapping<DUZ_AZU_VCA_CMD183_CFG> kVcaCmd183Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD185_CFG> kVcaCmd185Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD191_CFG> kVcaCmd191Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD197_CFG> kVcaCmd197Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD400_CFG> kVcaCmd400Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD407_CFG> kVcaCmd407Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD409_CFG> kVcaCmd409Map;
// No length word: only the word at 0.
extern const FieldMapping<DUZ_AZU_VCA_CMD199_CFG> kVcaCmd199Map;
// One item a condition: a device item shorter than 1448 bytes, or a caller's item whose dwSize is
// not 1768, is 17.
extern const FieldMapping<DUZ_AZU_VCA_CMD3407_CFG> kVcaCmd3407Map;
int ConvertCfg3407(const ConfigCall& call);
