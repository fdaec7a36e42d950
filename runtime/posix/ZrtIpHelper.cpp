#include "common/ZrtModules.h"

// The adapter functions read the system's interface list directly; there is no library to bind.
void ZrtIpHelperLoad() {}
void ZrtIpHelperUnload() {}
