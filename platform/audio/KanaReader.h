#pragma once
// Reads Japanese text for a synthesiser that knows only kana: each word written with kanji
// becomes its katakana reading from the MeCab dictionary; the rest stays as written.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// The user dictionary the program ships in its Resources folder: the readings of its own
// colour names where the system dictionary gets them wrong.
inline constexpr const char* kReadingsDictionary = "Readings.dic";

class KanaReader {
public:
    // Loads MeCab with the system's default dictionary (mecabrc) and, when the Resources
    // folder beside this library's folder holds one, the shipped user dictionary.
    // nullptr when MeCab cannot start, with the reason in *error.
    static std::unique_ptr<KanaReader> Create(std::string* error);
    // The same with the user dictionary at that path; an empty path or a missing file: none.
    // A user dictionary MeCab refuses is left out, and the reason reported once.
    static std::unique_ptr<KanaReader> Create(std::string* error,
                                              const std::filesystem::path& userDictionary);
    ~KanaReader();

    std::string Read(const std::string& utf8) const;

private:
    struct Impl;
    explicit KanaReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
