// Small text helpers of the RTSP reply and SDP readers.
#pragma once

#include <cstddef>
#include <string_view>

namespace rtsp {

// Trims, in place, the characters of set from both ends of the zero-terminated text. Trailing CR
// and LF are first removed from both the set and the text. The set must have 1 to 10 characters
// and the text must not be empty, nor trim to nothing. 0 or -1.
int RemoveHeadTailChar(char* text, const char* set);

// The same trimming rule on a view: the trimmed part, or false when nothing would remain.
bool TrimView(std::string_view text, std::string_view set, std::string_view& trimmed);

// Copies view into a zero-terminated buffer of capacity bytes; false when it does not fit.
bool CopyText(std::string_view view, char* out, std::size_t capacity);

bool EqualsNoCase(std::string_view a, std::string_view b);

// Position of needle in hay, compared in any letter case; npos when absent.
std::size_t FindNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0);

// A whole decimal number without sign, at most nine digits so that it fits a 32-bit signed value.
bool ParseDecimal(std::string_view text, long& value);

// The decimal fraction at the start of the text, such as "0.000" or "-1.5"; false without one.
bool ParseFraction(std::string_view text, float& value);

}  // namespace rtsp
