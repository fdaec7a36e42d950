#include <zrt/ZrtFile.h>

#include "common/ZrtPlatform.h"

std::size_t ZRT_LastPathSeparator(std::string_view name) {
    return name.find_last_of(ZrtPathSeparators());
}
