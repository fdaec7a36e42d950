// The conversion chain: dispatchers in a fixed order, each owning its selectors (the conversion
// id the row wrote, or the SDK command) and calling exactly one converter for them.
#pragma once

#include "ConfigConvert.h"

#include <cstdint>
#include <span>

// A converter chosen by one selector value.
struct ConverterRow {
    std::uint32_t selector;
    Converter convert;
};

struct Dispatcher {
    const char* name;
    bool byCommand;  // the selector is the SDK command, else the conversion id
    std::span<const ConverterRow> rows;
};

std::span<const Dispatcher> ConversionChain();

// 1 when one dispatcher owned the selector and its converter succeeded; 0 when a converter
// failed (its last error stands) or none owned it (23, and a debug line names the type).
int ConvertConfigStruct(const ConvertCall& call);
