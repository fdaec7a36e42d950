#include "LogTypes.h"

#include <cstring>

namespace {

constexpr std::uint32_t kShift = 4096;
constexpr std::uint32_t kMajorAlarm = 4;
constexpr std::uint32_t kMajorOperation = 3;

struct Pair {
    std::uint16_t device;
    std::uint16_t sdk;
};

// Family 60, operation logs: device minor -> SDK minor.
constexpr Pair kFamily60Pairs[] = {
    {543, 4200}, {544, 4201}, {545, 4202}, {546, 4455}, {549, 4126}, {550, 4127}, {553, 4158}, {554, 4159},
    {561, 4144}, {562, 4145}, {563, 4192}, {564, 4193}, {567, 4116}, {568, 4117}, {569, 4118}, {570, 4119},
    {571, 4112}, {572, 4113}, {575, 4148}, {576, 4149}, {579, 4150}, {580, 4151}, {581, 4204}, {582, 4147},
    {583, 4152}, {584, 4153}, {585, 4154}, {586, 4155}, {587, 4156}, {588, 4157}, {629, 4258}, {630, 4260},
    {631, 4261}, {632, 4263}, {633, 4262}, {634, 4259}, {638, 4268}, {639, 4270}, {641, 4267}, {642, 4271},
    {644, 4265}, {645, 4264}, {676, 4298}, {680, 4299}, {689, 4303}, {690, 4304}, {691, 4305}, {692, 4306},
    {693, 4307}, {694, 4308}, {695, 4347}, {697, 4337}, {698, 4286}, {699, 4291}, {700, 4294}, {701, 4290},
    {702, 4293}, {706, 4295}, {707, 4288}, {710, 4289}, {711, 4287}, {713, 4345}, {714, 4346}, {715, 4292},
    {737, 4310}, {738, 4311}, {739, 4312}, {740, 4313}, {741, 4314}, {743, 4309}, {751, 4251}, {752, 4249},
    {753, 4315}, {754, 4316}, {755, 4317}, {756, 4319}, {758, 4497}, {759, 4252}, {760, 4254}, {766, 4250},
    {767, 4248}, {781, 4466}, {782, 4468}, {783, 4469}, {784, 4358}, {785, 4359}, {786, 4467}, {798, 4363},
    {799, 4365}, {801, 4362}, {802, 4366}, {804, 4360}, {807, 4357}, {808, 4432}, {809, 4433}, {810, 4434},
    {811, 4417}, {812, 4435}, {813, 4419}, {818, 4457}, {821, 4446}, {822, 4447}, {824, 4436}, {825, 4437},
    {826, 4438}, {827, 4439}, {828, 4440}, {829, 4418}, {830, 4420}, {840, 4381}, {844, 4382}, {845, 4383},
    {846, 4384}, {847, 4385}, {848, 4386}, {849, 4387}, {850, 4448}, {851, 4388}, {852, 4389}, {853, 4413},
    {854, 4369}, {855, 4370}, {856, 4375}, {857, 4378}, {858, 4374}, {859, 4377}, {861, 4379}, {863, 4373},
    {864, 4371}, {865, 4372}, {866, 4376}, {867, 4411}, {868, 4412}, {893, 4391}, {894, 4392}, {895, 4393},
    {896, 4394}, {897, 4395}, {908, 4453}, {915, 4465}, {916, 4464}, {917, 4396}, {919, 4397}, {921, 4454},
    {922, 4398}, {923, 4399}, {925, 4400}, {926, 4401}, {927, 4402}, {928, 4403}, {929, 4404}, {930, 4405},
    {931, 4406}, {932, 4407}, {933, 4408}, {934, 4409}, {935, 4410},
};
static_assert(sizeof kFamily60Pairs / sizeof kFamily60Pairs[0] == 157);

// Family 60's own codes of the SDK's minors 92 and 95-101.
constexpr Pair kFamily60Codes[] = {{940, 99}, {941, 95}, {942, 92},  {943, 96},
                                   {944, 97}, {945, 98}, {946, 100}, {947, 101}};

bool In(std::uint32_t v, std::uint32_t lo, std::uint32_t hi) {
    return v >= lo && v <= hi;
}
bool Native40(std::uint32_t v) {
    return In(v, 65, 67) || In(v, 80, 91) || In(v, 112, 129);
}
bool Native60(std::uint32_t v) {
    return In(v, 65, 68) || (In(v, 80, 94) && v != 92) || In(v, 102, 140);
}

std::uint32_t Family40ToSdk(std::uint32_t major, std::uint32_t minor) {
    if (major != kMajorOperation || Native40(minor)) return minor;
    return minor + kShift;
}

std::uint32_t Family40ToDevice(std::uint32_t major, std::uint32_t minor) {
    if (Native40(minor)) return minor;
    if (minor >= kShift) return Native40(minor - kShift) ? kShift : minor - kShift;
    return major == kMajorOperation ? kShift : minor;
}

std::uint32_t Family60ToSdk(std::uint32_t major, std::uint32_t minor) {
    if (major == kMajorAlarm) return In(minor, 1030, 1034) ? minor - 1030 + 161 : minor;
    if (major != kMajorOperation || Native60(minor)) return minor;
    if (minor == 947) return 100;  // shares the SDK code of 946
    for (const Pair& p : kFamily60Codes)
        if (p.device == minor) return p.sdk;
    for (const Pair& p : kFamily60Pairs)
        if (p.device == minor) return p.sdk;
    return minor + kShift;
}

std::uint32_t Family60ToDevice(std::uint32_t major, std::uint32_t minor) {
    if (major == kMajorAlarm) return In(minor, 161, 165) ? minor - 161 + 1030 : minor;
    std::uint32_t v = minor;
    bool changed = false;
    for (const Pair& p : kFamily60Pairs)
        if (p.sdk == minor) {
            v = p.device + kShift;
            changed = true;
        }
    for (const Pair& p : kFamily60Codes)
        if (!changed && p.sdk == minor) {
            v = p.device;
            changed = true;
        }
    if (Native60(minor)) return minor;
    if (v > kShift) return Native60(v - kShift) ? kShift : v - kShift;
    if (major == kMajorOperation && !changed) return kShift;
    return v;
}

}  // namespace

LogModel LogModelOf(const std::uint8_t* serial) {
    if (std::memcmp(serial, "ZMX40", 5) == 0) return LogModel::kFamily40;
    if (std::memcmp(serial, "ZMX60", 5) == 0) return LogModel::kFamily60;
    return LogModel::kOther;
}

std::uint32_t LogTypeToSdk(LogModel model, std::uint32_t major, std::uint32_t minor) {
    switch (model) {
    case LogModel::kFamily40:
        return Family40ToSdk(major, minor);
    case LogModel::kFamily60:
        return Family60ToSdk(major, minor);
    default:
        return minor;
    }
}

std::uint32_t LogTypeToDevice(LogModel model, std::uint32_t major, std::uint32_t minor) {
    if (minor == kLogTypeAll) return minor;
    switch (model) {
    case LogModel::kFamily40:
        return Family40ToDevice(major, minor);
    case LogModel::kFamily60:
        return Family60ToDevice(major, minor);
    default:
        return minor;
    }
}
