#pragma once
// Reads Japanese text for a synthesiser that knows only kana: each word written with kanji
// becomes its katakana reading from the MeCab dictionary; the rest stays as written.
#include <memory>
#include <string>

namespace platform {

class KanaReader {
public:
    // Loads MeCab with the system's default dictionary (mecabrc); nullptr when it cannot,
    // with the reason in *error.
    static std::unique_ptr<KanaReader> Create(std::string* error);
    ~KanaReader();

    std::string Read(const std::string& utf8) const;

private:
    struct Impl;
    explicit KanaReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
