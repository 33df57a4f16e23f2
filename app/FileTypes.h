#pragma once
// The document and media types the program registers at start-up.
#include <vector>

#include "platform/files/FileType.h"

namespace FileTypes {

void Initialize();
const std::vector<const platform::FileType*>& All();

const platform::FileType& RTFD();
const platform::FileType& Pdf();
const platform::FileType& Rtf();
const platform::FileType& Mp3();
const platform::FileType& Jpeg();
const platform::FileType& Png();
const platform::FileType& Any();
const platform::FileType& Mpeg();
const platform::FileType& Quicktime();
const platform::FileType& Html();
const platform::FileType& Josn();
const platform::FileType& Xml();

}  // namespace FileTypes
