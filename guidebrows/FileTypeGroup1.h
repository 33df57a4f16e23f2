#pragma once
// The help viewer's file types: one, HTML, registered with the layer at start.
#include <vector>

#include "platform/files/FileType.h"

namespace guidebrows::FileTypeGroup1 {

// Builds Html and registers it; later calls change nothing.
void Initialize();
// Null until Initialize has run.
const platform::FileType* Html();
// Every type of the set, in the order built.
const std::vector<const platform::FileType*>& AllFileTypes();

}  // namespace guidebrows::FileTypeGroup1
