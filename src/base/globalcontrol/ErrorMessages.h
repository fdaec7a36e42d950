// The English text of every last-error code, exactly as applications have always received it.
#pragma once

#include <cstdint>

// Never null; "Unknown Error" for codes without a text.
const char* ErrorMessageText(std::uint32_t code);
