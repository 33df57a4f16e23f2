#pragma once
// The first step of a page: its bytes read from its file, decoded and checked, before any
// view shows it.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/html/PageCheck.h"

namespace platform::html {

// The most a page, a picture or a style sheet may have.
inline constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

// A file's bytes, read bounded, from a regular file only.
std::optional<QByteArray> Read(const std::filesystem::path& file, std::string* error);

// A page as read and checked, before the view shows it.
struct ReadPage {
    bool read = false;
    std::string error;  // why it was not
    QUrl url;
    bool picture = false;
    bool html = false;
    QString text;           // an HTML page as checked, or the page decoded
    std::string note;       // what was left out of an HTML page to fit, in words
    page::StyleUse style;   // what its own style took of what its style sheets share
    std::string plainText;  // a page that is not HTML, as its text
};

ReadPage ReadAndCheck(const std::filesystem::path& file);

}  // namespace platform::html
