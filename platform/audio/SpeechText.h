#pragma once
// How a text to be spoken splits into stretches for the Japanese and the English voice.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SpeechRun {
    bool japanese = false;
    std::string text;  // UTF-8

    friend bool operator==(const SpeechRun&, const SpeechRun&) = default;
};

// Kana, kanji, Japanese punctuation and full-width forms make Japanese stretches; the rest
// (Latin letters, digits) English ones. Spaces go with the stretch before them.
std::vector<SpeechRun> SplitForVoices(std::string_view utf8);

bool HasJapanese(std::string_view utf8);
bool HasKanji(std::string_view utf8);

// The text with its hiragana written as katakana, so that two readings compare in one form.
std::string Katakana(std::string_view utf8);

}  // namespace platform
