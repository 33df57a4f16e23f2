#pragma once
// Part of reading a page: the pictures and style sheets it names, each read bounded, from a
// regular file only, within what one page may cost.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/html/PageCheck.h"
#include "platform/html/PictureBudget.h"

namespace platform::html {

class PageResources {
public:
    // A picture or style sheet (a QTextDocument resource type) of the page; never null: for a
    // null result the document would read the file itself, unbounded, and for a picture try
    // the name as a file again (a pipe there would block for good).
    QVariant Load(int type, const std::optional<std::filesystem::path>& file);

    // A new page starts with a new budget, and what the last one decoded goes.
    void StartPage();
    // What the page's own style took of the budgets its style sheets share.
    void UseStyle(const page::StyleUse& use) { style_ = use; }

private:
    enum Said { Unread, Pictures, Pixels, Sheets, SaidCount };
    // One line per page and kind: a page that names ten thousand missing files says so once.
    void ReportOnce(Said kind, const std::string& line);
    std::optional<QByteArray> ReadForPage(const std::filesystem::path& file);

    // One decoded picture per file, however many names the page gives it. A picture, not a
    // pixmap: the page is laid out off the window's thread.
    QImage Picture(const std::optional<std::filesystem::path>& file);
    QString Sheet(const std::optional<std::filesystem::path>& file);

    std::map<std::filesystem::path, QImage> pictures_;
    page::StyleUse style_;
    PictureBudget pictureBudget_;
    std::array<bool, SaidCount> reported_{};
};

}  // namespace platform::html
