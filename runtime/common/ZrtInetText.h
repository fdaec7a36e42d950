// The classic IPv4 text form shared by address records and the platform stand-ins.
#pragma once

#include <zrt/ZrtTypes.h>

// a.b.c.d and its short forms a.b.c, a.b and a, each part decimal, octal (leading 0) or hex
// (0x); the last part fills the remaining bytes. Trailing white space ends the text. The result
// is in network order; false for anything else.
bool ZrtParseClassicIpv4(const char* text, std::uint32_t* addrNetOrder);
