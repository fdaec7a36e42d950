// The forms a row takes for older or other devices, one mechanism for every kind of row.
//
// A row lists at most kRowVariants variants, tried in order for the user's device; the first whose
// rule holds is taken, and none leaves the row itself. A variant names one form: another row of
// the same kind (an older command, a shortened record), or what completes the call in the row's
// place (for a one-shot row its older record bridged, for a configuration row a fallback or a
// whole-call handler). Rows are written with the forms below:
//
//     .variants = {OlderRow<NewerScale>(kGetScaleOld)}
//
// so the devices that lack NewerScale take kGetScaleOld.
#pragma once

#include <UserView.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A rule over the device facts of the login.
using RowGate = bool (*)(const UserView& user);

template <RowGate Gate>
bool Lacks(const UserView& user) {
    return !Gate(user);
}
inline bool AnyDevice(const UserView&) {
    return true;
}

// The devices of firmware version 3.0 and later, build 0x209C.
constexpr std::uint32_t kVersionV30 = 0x0300209C;
inline bool V30(const UserView& user) {
    return user.deviceVersion >= kVersionV30;
}

constexpr std::size_t kRowVariants = 2;

// The variant of variants that this device takes, or null: the row itself serves it.
template <typename Variant, std::size_t N>
const Variant* VariantFor(const Variant (&variants)[N], const UserView& user) {
    for (const Variant& variant : variants)
        if (variant.takes && variant.takes(user)) return &variant;
    return nullptr;
}

// True when a row lists a variant at all.
template <typename Variant, std::size_t N>
bool HasVariants(const Variant (&variants)[N]) {
    for (const Variant& variant : variants)
        if (variant.takes) return true;
    return false;
}

// The devices Gate refuses take row instead, a row of the same kind.
template <RowGate Gate, typename Row>
constexpr typename Row::Variant OlderRow(const Row& row) {
    typename Row::Variant variant{};
    variant.takes = Lacks<Gate>;
    variant.row = &row;
    return variant;
}

// The problems of a row's variants that hold for every kind of row, none for sound ones: a
// variant that names more than one form (Forms() counts them), a form without its rule, and a
// row it names that has variants of its own.
template <typename Variant, std::size_t N>
std::vector<std::string> CheckVariantForms(const Variant (&variants)[N], const std::string& name) {
    std::vector<std::string> problems;
    for (const Variant& variant : variants) {
        const int forms = variant.Forms();
        if (forms > 1) problems.push_back(name + ": a variant names more than one form");
        if (forms != 0 && variant.takes == nullptr) problems.push_back(name + ": a variant without its rule");
        if (variant.row == nullptr) continue;
        if (HasVariants(VariantsOf(*variant.row)))
            problems.push_back(name + ": the row of a variant has variants of its own");
    }
    return problems;
}
