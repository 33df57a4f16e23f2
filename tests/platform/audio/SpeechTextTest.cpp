/*
 * Checks the text handling that comes before speech: cutting a string into Japanese and other
 * stretches, detecting Japanese and kanji, and turning hiragana into katakana. The functions are
 * called directly on UTF-8 strings, including malformed ones.
 */
#include "platform/audio/SpeechText.h"

#include <gtest/gtest.h>

namespace {

using platform::SpeechRun;

// The flag in each expected run is true for a Japanese stretch.
struct SplitCase {
    const char* text;
    std::vector<SpeechRun> runs;
};

// Spaces never form a run of their own: they stay with the stretch before them, or join the next
// one at the start of the text. Fullwidth Latin letters count as Japanese, accented ones do not.
TEST(SpeechText, SplitsTextIntoStretchesForEachVoice) {
    const SplitCase cases[] = {
        {"Beige", {{false, "Beige"}}},
        {"ash Grey", {{false, "ash Grey"}}},
        {"鴇色", {{true, "鴇色"}}},
        {"とき色", {{true, "とき色"}}},
        {"ベージュラクダ色", {{true, "ベージュラクダ色"}}},
        {"石Ardoise", {{true, "石"}, {false, "Ardoise"}}},
        {"Rouge 赤", {{false, "Rouge "}, {true, "赤"}}},
        {"  赤", {{true, "  赤"}}},
        {"ＲＧＢ色", {{true, "ＲＧＢ色"}}},
        {"Rose Thé", {{false, "Rose Thé"}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::SplitForVoices(c.text), c.runs) << c.text;
}

// Bytes that are not valid UTF-8 count as neither.
TEST(SpeechText, TellsJapaneseAndKanji) {
    struct {
        const char* text;
        bool japanese, kanji;
    } cases[] = {
        {"Beige", false, false},     {"BackGround", false, false}, {"とき色", true, true},
        {"ベージュ", true, false},   {"佐々木", true, true},       {"Café", false, false},
        {"\xff\xfe broken", false, false}, {"\xe9\xb4", false, false},  // truncated 鴇
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::HasJapanese(c.text), c.japanese) << c.text;
        EXPECT_EQ(platform::HasKanji(c.text), c.kanji) << c.text;
    }
}

// Katakana, kanji, Latin letters and the long vowel mark pass through unchanged, and an incomplete
// character comes back byte for byte.
TEST(SpeechText, WritesHiraganaAsKatakana) {
    const struct {
        const char* text;
        const char* katakana;
    } cases[] = {
        {"ときいろ", "トキイロ"}, {"きかめのぞき", "キカメノゾキ"}, {"ぁゖゝゞ", "ァヶヽヾ"},
        {"トキイロ", "トキイロ"}, {"鴇いろF", "鴇イロF"},           {"ー", "ー"},
        {"", ""},                 {"\xe3\x81", "\xe3\x81"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Katakana(c.text), c.katakana) << c.text;
}

}  // namespace
