/*
 * Keeps the registered file types in registration order in a function-local list, made on first
 * use.
 */
#include "platform/FileType.h"

namespace platform {

static std::vector<FileType>& Registry() {
    static std::vector<FileType> types;
    return types;
}

void RegisterFileType(const FileType& type) { Registry().push_back(type); }
const std::vector<FileType>& RegisteredFileTypes() { return Registry(); }

}  // namespace platform
