#pragma once
// The source of a MeCab user dictionary that teaches the system dictionary the readings of
// words it reads wrong; mecab-dict-index compiles it against that same system dictionary.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class UserDictionarySource {
public:
    // nullptr when MeCab cannot start, with the reason in *error.
    static std::unique_ptr<UserDictionarySource> Create(std::string* error);
    ~UserDictionarySource();

    // Teaches `word` (what the Japanese voice gets: kanji and kana) the first of `readings`
    // (hiragana or katakana), unless the system dictionary already reads it as one of them;
    // true when taught. A word or reading that cannot stand in the source (empty, a comma, a
    // quote, a line break, kanji in a reading) is an std::invalid_argument.
    bool Teach(const std::string& word, const std::vector<std::string>& readings);

    // One line per word taught.
    const std::string& Csv() const;
    // The system dictionary the lines are made for: its folder and its character set.
    std::string SystemFolder() const;
    std::string SystemCharset() const;

private:
    struct Impl;
    explicit UserDictionarySource(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
