/*
 * Checks the way from a path to a file URL and back, in which names are bytes and need not be
 * valid UTF-8. One test resolves links against a page's URL, as a browser does, and compares the
 * resulting path; the other sends paths through both conversions and adds URLs that name no local
 * file.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include <filesystem>
#include <string>

#include "platform/files/FileNames_p.h"

using platform::detail::FileUrlOf;
using platform::detail::LocalFileOf;
namespace fs = std::filesystem;

// A page's URL names its file byte for byte, and a link or a picture's name resolved against
// it names the file of the bytes its %XX give, whatever bytes the names have.
TEST(FileUrlTest, ANameResolvedAgainstAPageNamesTheFileOfItsBytes) {
    // In these literals a \x escape takes in every hex digit after it, so the character that
    // follows must not be one: the n in "bad\xFFname" ends it, where an a would not.
    const struct {
        const char* what;
        fs::path page;
        const char* link;
        fs::path file;
    } cases[] = {
        {"a plain name", "/d/page.html", "next.html", "/d/next.html"},
        {"a byte that is not UTF-8", "/d/page.html", "bad%FFname.html", "/d/bad\xFFname.html"},
        {"bytes that are not UTF-8 in a folder above", "/d/page.html", "../up%FE%FF/x.css", "/up\xFE\xFF/x.css"},
        {"UTF-8 written as it is", "/d/page.html", "名前.html", "/d/名前.html"},
        {"UTF-8 in %XX", "/d/page.html", "%E5%90%8D.html", "/d/名.html"},
        {"a space and a percent sign", "/d/page.html", "a%20b%25.html", "/d/a b%.html"},
        {"a page in a folder whose name is not UTF-8", "/d\xFF/page.html", "next.html", "/d\xFF/next.html"},
        {"a page whose own name is not UTF-8", "/d/p\xFE.html", "bad%FF.png", "/d/bad\xFF.png"},
        {"the page itself, at an anchor", "/d/p\xFE.html", "#top", "/d/p\xFE.html"},
    };
    for (const auto& c : cases) {
        const auto file = LocalFileOf(FileUrlOf(c.page).resolved(QUrl(QString::fromUtf8(c.link))));
        ASSERT_TRUE(file.has_value()) << c.what;
        // Compared as byte strings, so that 0xFF has to come back as that very byte and not as a
        // replacement character.
        EXPECT_EQ(file->string(), c.file.string()) << c.what;
    }
}

TEST(FileUrlTest, AFileUrlNamesItsFileAgainWhateverItsBytes) {
    // Unescaped, a # would begin the fragment and a ? the query, and a percent sign would read as
    // an escape.
    for (const fs::path file : {"/d/plain.html", "/d/bad\xFFname.html", "/d\xFE/x.html", "/d/名前 100%.html", "/d/a#b?c.html"})
        EXPECT_EQ(LocalFileOf(FileUrlOf(file)), file) << file;
    // Another host in a file URL, or another scheme even with localhost, gives no path.
    EXPECT_EQ(LocalFileOf(QUrl("file://example.org/d/x.html")), std::nullopt);
    EXPECT_EQ(LocalFileOf(QUrl("http://localhost/d/x.html")), std::nullopt);
}
