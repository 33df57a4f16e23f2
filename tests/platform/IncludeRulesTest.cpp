// Which file may include which, read from the sources: a room of platform/ includes only the
// rooms below it (platform/Rooms.txt), so the page engine never includes its front; only
// platform/ includes Qt or the layer's own headers (_p.h), and of platform/ not the rooms
// without Qt. Snapgrab, a Qt program of its own, may include Qt; the tests and benchmarks
// drive the toolkit to see what the user sees, and may include anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each key of below is a room, and its set names the rooms it may include. A room that may include
// none still has a key with an empty set, since having a key is what makes it a room.
struct Rooms {
    std::map<std::string, std::set<std::string>> below;
    std::set<std::string> withoutQt;
};

// Reads one room per line, the room first and the rooms below it after. A line "html core files"
// gives below["html"] = {core, files}. The sets are taken as written, not followed further down: a
// room must list each room it includes, even one already below a room it lists.
Rooms ReadRooms(const fs::path& table) {
    Rooms rooms;
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string room;
        // A blank line yields no word, and the test for it comes first, so room[0] is read only
        // from a word that exists.
        if (!(words >> room) || room[0] == '#') continue;
        // In this line the second word is read and dropped; the words after it are the rooms.
        if (room == "Without") {
            std::string qt;
            words >> qt;
            for (std::string r; words >> r;) rooms.withoutQt.insert(r);
            continue;
        }
        // The lookup itself makes the key, even when no word follows, and a second line for the
        // same room adds to its set.
        auto& below = rooms.below[room];
        for (std::string r; words >> r;) below.insert(r);
    }
    return rooms;
}

bool IsSource(const fs::path& p) {
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".c", ".cc", ".cpp", ".mm"};
    return kExtensions.count(p.extension().string()) > 0;
}

// <QWidget>, <QtCore/QString>, <qglobal.h>, <private/qtextdocumentlayout_p.h>, <qpa/...>.
bool IsQt(const std::string& header) {
    // The name alone decides, not the brackets or quotes around it. The whole name has to match,
    // so <queue> is no Qt header: a lower-case name starting with q needs the .h ending.
    static const std::regex kQt(R"(^(Q[A-Za-z].*|q[a-z0-9_]*\.h|private/q.*|qpa/.*)$)");
    return std::regex_match(header, kQt);
}

// Gives "shell" for shell/WindowCore.cpp, and the file's own name for a file directly at the root.
// The path must not be empty.
std::string Top(const fs::path& relative) { return relative.begin()->string(); }

// Every include of the tree at root that breaks a rule, as "FILE: #include X: why".
std::vector<std::string> Breaks(const fs::path& root, const fs::path& skip = {}) {
    // The table comes from the tree being checked, so a planted tree needs its own copy.
    const Rooms rooms = ReadRooms(root / "platform" / "Rooms.txt");
    // Lines are matched as text, without preprocessing, so an include inside an #if branch not
    // taken is held to the rules too. Group 2 is the header's name.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> breaks;
    std::error_code ec;
    // The increment sets ec anew before the loop tests it, so an error left there by
    // fs::equivalent below does not end the walk.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        if (it->is_directory()) {
            // Build trees hold generated sources; they are no part of the house.
            const bool built = fs::exists(path / "CMakeCache.txt") || (!skip.empty() && fs::equivalent(path, skip, ec));
            // The walk enters a directory only at the next increment, so calling it off here skips
            // everything beneath.
            if (built || path.filename().string().starts_with(".")) it.disable_recursion_pending();
            continue;
        }
        if (!IsSource(path)) continue;
        const fs::path file = path.lexically_relative(root);
        const std::string top = Top(file);
        const bool inPlatform = top == "platform";
        std::string room;
        if (inPlatform) {
            // The part after "platform": core in platform/core/Color.cpp, but the file itself in
            // platform/Loose.cpp, where nothing follows it.
            auto part = std::next(file.begin());
            if (std::next(part) == file.end()) {
                breaks.push_back(file.string() + ": stands in no room of platform/");
                continue;
            }
            room = part->string();
            // A misplaced file is reported once and its includes are not read, as there is no room
            // to judge them by. Past this point a platform file's room is a key of below, which
            // the at(room) further down relies on.
            if (!rooms.below.count(room)) {
                breaks.push_back(file.string() + ": stands in " + room + "/, which platform/Rooms.txt names no room");
                continue;
            }
        }
        const bool free = top == "tests" || top == "bench";
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, kInclude)) continue;
            const std::string header = m[2];
            const std::string at = file.string() + ": #include " + header + ": ";
            if (IsQt(header)) {
                if (inPlatform && rooms.withoutQt.count(room))
                    breaks.push_back(at + room + "/ is plain C++, without Qt");
                else if (!inPlatform && !free && top != "snapgrab")
                    breaks.push_back(at + "only platform/ includes Qt");
                continue;
            }
            // Headers are judged by their spelling and never looked up on disk; one not spelled
            // from platform/ is passed over.
            if (!header.starts_with("platform/")) continue;
            const fs::path included(header);
            if (!inPlatform) {
                // The stem drops the extension, so Fonts_p.h is tested as Fonts_p.
                if (!free && included.stem().string().ends_with("_p"))
                    breaks.push_back(at + "a header of the layer's own, for platform/ alone");
                continue;
            }
            auto part = std::next(included.begin());
            // Empty for a header directly in platform/, such as platform/Window.h, which is then
            // reported as naming no room.
            const std::string to = std::next(part) == included.end() ? std::string() : part->string();
            // A room may include itself, its _p headers too, without being listed below itself.
            if (to == room) continue;
            if (to.empty() || !rooms.below.count(to))
                breaks.push_back(at + "names no room of platform/");
            else if (!rooms.below.at(room).count(to))
                breaks.push_back(at + room + "/ stands below " + to + "/ or beside it" +
                                 (to == "htmlview" && room == "html" ? ": the engine includes its front" : ""));
        }
    }
    return breaks;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += "\n  " + l;
    return text;
}

}  // namespace

TEST(IncludeRulesTest, EveryIncludeOfTheTreeKeepsTheRules) {
    // Without the table every file in platform/ would be reported, so the test stops here with one
    // clear failure.
    ASSERT_TRUE(fs::exists(fs::path(TW_SOURCE_DIR) / "platform" / "Rooms.txt"));
    const auto breaks = Breaks(TW_SOURCE_DIR, TW_BINARY_DIR);
    EXPECT_TRUE(breaks.empty()) << breaks.size() << " includes break the rules:" << Lines(breaks);
}

// One file planted in a tree with the project's own table of rooms: what it includes keeps
// the rules or breaks them, and the break says why.
TEST(IncludeRulesTest, APlantedIncludeIsHeldToTheRules) {
    // Each why is a piece of the single break expected. The cases run against the project's own
    // table, so a change to Rooms.txt can change their outcome.
    const struct {
        const char* file;
        const char* include;
        const char* why;  // "" where it keeps the rules
    } kCases[] = {
        {"platform/files/Files.cpp", "\"platform/core/Errors.h\"", ""},
        {"platform/files/Files.cpp", "\"platform/files/FileNames_p.h\"", ""},
        {"platform/core/Color.cpp", "\"platform/window/Window.h\"", "core/ stands below window/"},
        {"platform/files/Files.cpp", "\"platform/graphics/Picture.h\"", "files/ stands below graphics/ or beside it"},
        {"platform/html/Read.cpp", "\"platform/files/Files.h\"", ""},
        {"platform/html/Read.cpp", "\"platform/htmlview/HTMLView.h\"", "the engine includes its front"},
        {"platform/html/Read.cpp", "\"platform/window/Window.h\"", "html/ stands below window/"},
        {"platform/window/Window.cpp", "\"platform/Window.h\"", "names no room of platform/"},
        {"platform/Loose.cpp", "\"platform/core/Color.h\"", "stands in no room of platform/"},
        {"platform/attic/Old.cpp", "\"platform/core/Color.h\"", "names no room"},
        {"platform/core/Color.cpp", "<QColor>", "core/ is plain C++, without Qt"},
        {"platform/graphics/Picture.cpp", "<QImage>", ""},
        {"platform/htmlview/HTMLView.cpp", "\"platform/html/Layout.h\"", ""},
        {"shell/WindowCore.cpp", "\"platform/window/Window.h\"", ""},
        {"shell/WindowCore.cpp", "<QWidget>", "only platform/ includes Qt"},
        {"shell/WindowCore.cpp", "<QtCore/QString>", "only platform/ includes Qt"},
        {"editor/EditorPage.cpp", "<qglobal.h>", "only platform/ includes Qt"},
        {"shell/WindowCore.cpp", "\"platform/graphics/Fonts_p.h\"", "for platform/ alone"},
        {"snapgrab/main.cpp", "<QImage>", ""},
        {"snapgrab/main.cpp", "\"platform/desktop/CaptureMark.h\"", ""},
        {"snapgrab/main.cpp", "\"platform/desktop/XcbAtom_p.h\"", "for platform/ alone"},
        {"tests/app/WindowTest.cpp", "<QWidget>", ""},
        {"tests/app/WindowTest.cpp", "\"platform/graphics/Fonts_p.h\"", ""},
        {"bench/WindowBench.cpp", "<QPainter>", ""},
    };
    // The process id keeps test runs going on at the same time out of each other's tree.
    const fs::path root = fs::temp_directory_path() / ("tw-include-rules-" + std::to_string(::getpid()));
    for (const auto& c : kCases) {
        // A file left from the case before would add its own break to the count, and copy_file
        // fails if the table is already there.
        fs::remove_all(root);
        fs::create_directories(root / "platform");
        fs::copy_file(fs::path(TW_SOURCE_DIR) / "platform" / "Rooms.txt", root / "platform" / "Rooms.txt");
        fs::create_directories((root / c.file).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Breaks reads it.
        std::ofstream(root / c.file) << "#pragma once\n#include " << c.include << "\n";
        const auto breaks = Breaks(root);
        const std::string what = std::string(c.file) + " including " + c.include;
        if (!*c.why) {
            EXPECT_TRUE(breaks.empty()) << what << Lines(breaks);
        } else {
            // ASSERT leaves the test on any other count, so breaks[0] below exists.
            ASSERT_EQ(breaks.size(), 1u) << what << Lines(breaks);
            EXPECT_NE(breaks[0].find(c.why), std::string::npos) << what << Lines(breaks);
        }
    }
    fs::remove_all(root);
}
