// Every one-shot row of the device controls (the controls of the tools interface, the
// configuration file's, the inquest recorder's, the modem's, the disk arrays' and the target-file
// search's), for the row walk and the fuzz target.
#pragma once

#include <CommandRowList.h>

#include <span>

namespace control {
std::span<const CommandRowEntry> ControlRows();
}  // namespace control
