/*
 * Keeps a process-wide list of file types in registration order and matches a file's extension
 * against the first type of a given name.
 */
#include "platform/files/FileType.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace platform {

static std::vector<FileType>& Registry() {
    static std::vector<FileType> types;
    return types;
}

void RegisterFileType(const FileType& type) { Registry().push_back(type); }
const std::vector<FileType>& RegisteredFileTypes() { return Registry(); }

static std::string Lower(std::string s) {
    // tolower is undefined for negative char values, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool FileTypeAdmits(const std::string& typeName, const std::filesystem::path& file) {
    const auto& types = Registry();
    const auto type = std::find_if(types.begin(), types.end(), [&](const FileType& t) { return t.Name == typeName; });
    if (type == types.end()) return true;
    // The extension keeps its dot: "A.HTM" gives ".htm", which matches the second entry of
    // ".html;.htm". An empty list admits nothing.
    const std::string extension = Lower(file.extension().string());
    std::istringstream list(type->Extensions);
    for (std::string e; std::getline(list, e, ';');)
        if (e == ".*" || Lower(e) == extension) return true;
    return false;
}

}  // namespace platform
