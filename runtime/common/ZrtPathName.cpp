#include <zrt/ZrtFile.h>

#include "common/ZrtPlatform.h"

std::size_t ZRT_LastPathSeparator(std::string_view name) {
    return name.find_last_of(ZrtPathSeparators());
}

std::string ZRT_JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += '/';
    path += name;
    return path;
}
