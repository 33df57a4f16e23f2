#pragma once
// The memory colours file, which every copy of the program that the user runs shares, on
// whatever display: how it is read, and how a save merges what this copy changed into what
// the others saved, as QSettings merges its keys.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace shell::memoryfile {

constexpr int kCount = 20;
using Colours = std::array<platform::Color, kCount>;

// "MColor0" to "MColor19".
std::string Key(int i);
// The file's text for the colours: one compact JSON object, members in index order.
std::string Text(const Colours& colours);

// What stands at the file's path, read bounded.
struct Reading {
    enum class State {
        Absent,    // nothing there (or a link to nothing)
        Whole,     // twenty colours
        Faulty,    // a file that does not load: kept aside before a save writes
        NotAFile,  // a FIFO, a device or a folder (or a link to one): neither read nor written
    };
    State state = State::Absent;
    std::array<std::optional<platform::Color>, kCount> members;  // each member that is a colour
    std::vector<std::string> problems;                          // why it does not load
    std::string text;                                           // as read
};
Reading Read(const std::filesystem::path& file);

// This copy's colours, each with the number of its last change (0: none since they were read).
struct Changes {
    Colours colours{};
    std::array<uint64_t, kCount> stamps{};
};

// The saves of one copy, one after another on its saving thread.
class Merger {
public:
    // Under the folder's lock, reads what the file holds and writes it back with the colours
    // this copy changed since it last read or wrote them; a file that does not load is kept
    // aside and this copy's twenty written. False, said on stderr, when nothing could be
    // written.
    bool Save(const std::filesystem::path& file, const Changes& ours);

private:
    std::array<uint64_t, kCount> written_{};  // the stamp of each colour as last written
    bool saidUnlocked_ = false;
};

}  // namespace shell::memoryfile
