// A device reply written whole into a local file.
#pragma once

#include <DeviceExchange.h>

// Creates (or truncates) the file and writes the reply's body into it: true, or false with 34
// when the file cannot be created, 77 when the write fails (the partial file is deleted).
bool WriteReplyToFile(const DeviceReply& reply, const char* fileName);
