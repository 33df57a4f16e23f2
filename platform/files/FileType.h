#pragma once
// A file type description, and the registry the program hands its types to.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct FileType {
    std::string Name;
    std::string Extensions;  // ".html;.htm"
    std::string MacType;
    std::string MacCreator;
    std::string MimeType;
    bool Imported = false;
    std::string ConformsTo;
    std::string UTI;
};

void RegisterFileType(const FileType& type);
const std::vector<FileType>& RegisteredFileTypes();

// Whether a drop target registered under this file-type name takes the file: a registered
// type takes the files of its extensions, any other name every file.
bool FileTypeAdmits(const std::string& typeName, const std::filesystem::path& file);

}  // namespace platform
