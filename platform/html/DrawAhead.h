#pragma once
// Part of showing a page: the start page read, checked and its first screen drawn on a
// thread while the window that shows it is built.
#include <QFont>
#include <QImage>
#include <QPalette>

#include <filesystem>
#include <future>
#include <optional>

#include "platform/html/Read.h"

namespace platform::html {

// A page's first screen drawn ahead, on a thread, for the first paint of the view that shows
// the page; and what it was drawn with. The picture is null when nothing was drawn.
struct DrawnAhead {
    std::future<QImage> screen;
    QFont font;
    QPalette palette;
};

// Starts reading and checking the file (an absolute path) on a thread, and given the size of
// the view that shows it, drawing its first screen there.
void ReadAhead(const std::filesystem::path& file, int width, int height);

// The page read ahead, when it is this file, with its first screen as drawn; nothing read
// ahead is kept past this call either way.
std::optional<ReadPage> TakeReadAhead(const std::filesystem::path& file, DrawnAhead* drawn);

}  // namespace platform::html
