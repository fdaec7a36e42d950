// The parser of one vehicle-metadata text line: comma fields, with "|" sub-fields counted from a
// starting point to the end of the whole text.
#pragma once

#include <zentnetsdk/ZentNetSDKRecordFile.h>

// The n-th separator at or after text, or null when there are fewer; n below 1 gives text.
const char* FindNthField(const char* text, const char* separator, int n);
// TRUE; FALSE with 17 for a null argument.
BOOL ParseVehMetaInfo(const char* text, DUZ_AZU_VEH_META_INFO* info);
