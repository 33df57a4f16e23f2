#pragma once
// The speech synthesiser: colour names and a few fixed words read aloud.
#include <string>

namespace platform {

// The language a text's Latin letters are read in.
enum class Language { English, French };

class Speech {
public:
    // Queues the text behind whatever is being said and returns at once. Latin text is read
    // in the voice of the given language; text with kana or kanji in the Japanese voice,
    // kanji first turned into their kana readings. Silent, after one line on stderr, when no
    // synthesiser or audio output can be had. Call on the GUI thread.
    static void Speak(const std::string& utf8Text, Language latin = Language::English);

    // True from Speak until everything queued has been said (or dropped).
    static bool Busy();
};

}  // namespace platform
