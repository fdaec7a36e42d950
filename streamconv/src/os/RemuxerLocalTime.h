// The local calendar clock and the calendar check of base times.
#pragma once

#include <streamconv/Remuxer.h>

namespace streamconv {

// Now, local time, millisecond 0.
RemuxerDateTime LocalDateTimeNow();
// True when the date-time is a local calendar date and time that normalising leaves unchanged.
bool IsValidLocalDateTime(const RemuxerDateTime& dt);

}  // namespace streamconv
