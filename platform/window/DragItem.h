#pragma once
// What a drop brings: a picture, or the files of the dragged items in their order.
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/graphics/Picture.h"

namespace platform {

class DragItem {
public:
    explicit DragItem(PicturePtr picture) : picture_(std::move(picture)) {}
    // One entry per dragged item; an item that is no local file has an empty path.
    explicit DragItem(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}

    bool PictureAvailable() const { return bool(picture_); }
    const PicturePtr& GetPicture() const { return picture_; }

    // The file of the first item; empty when it carries none.
    std::filesystem::path FolderItem() const { return files_.empty() ? std::filesystem::path() : files_.front(); }
    const std::vector<std::filesystem::path>& Files() const { return files_; }

private:
    PicturePtr picture_;
    std::vector<std::filesystem::path> files_;
};

}  // namespace platform
