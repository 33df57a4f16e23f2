/*
 * Walks UTF-8 text one code point at a time to tell Japanese characters from others, cut a text
 * into runs for two voices and fold hiragana into katakana. The loops over text all advance
 * through NextCodePoint, so broken bytes are met the same way everywhere. Runs are built from
 * slices of the input, so even malformed bytes pass through unchanged. Nothing is kept between
 * calls.
 */
#include "platform/audio/SpeechText.h"

namespace platform {

namespace {

// Decodes the code point at text[i] and advances i; a broken sequence yields U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07;
    } else {
        ++i;
        return U'\uFFFD';
    }
    // i + extra is the index of the sequence's last byte, so a character cut off by the end of the
    // text is refused before any byte past it is read.
    if (i + extra >= text.size())
        extra = -1;
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            extra = -1;
            break;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    if (extra < 0) {
        // Only the lead byte is skipped, so whatever follows is decoded afresh: the bytes E3 41
        // give U+FFFD and then 'A'.
        ++i;
        return U'\uFFFD';
    }
    i += extra + 1;
    return cp;
}

// U+30F6 counts as kanji although it lies in the katakana block, so HasKanji is true of a text
// whose only such character is that one.
bool IsKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF) ||
           c == 0x3005 /* 々 */ || c == 0x3006 || c == 0x3007 || c == 0x30F6 /* ヶ */;
}

bool IsJapanese(char32_t c) {
    return IsKanji(c) || (c >= 0x3001 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF01 && c <= 0xFF9F);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsBlank(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (!IsSpace(NextCodePoint(utf8, i)))
            return false;
    return true;
}

}  // namespace

std::vector<SpeechRun> SplitForVoices(std::string_view utf8) {
    std::vector<SpeechRun> runs;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t start = i;
        const char32_t c = NextCodePoint(utf8, i);
        const std::string_view piece = utf8.substr(start, i - start);
        if (IsSpace(c) && !runs.empty()) {
            runs.back().text += piece;
            continue;
        }
        const bool japanese = IsJapanese(c);
        // Only the first run can still be blank here, since later spaces join the run before them.
        // It takes the voice of the first real character instead of standing alone: " 赤 red"
        // becomes a Japanese " 赤 " and then "red".
        if (!runs.empty() && IsBlank(runs.back().text))
            runs.back().japanese = japanese;
        else if (runs.empty() || runs.back().japanese != japanese)
            runs.push_back({japanese, {}});
        runs.back().text += piece;
    }
    return runs;
}

bool HasJapanese(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (IsJapanese(NextCodePoint(utf8, i)))
            return true;
    return false;
}

bool HasKanji(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (IsKanji(NextCodePoint(utf8, i)))
            return true;
    return false;
}

std::string Katakana(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        char32_t c = NextCodePoint(utf8, i);
        // ぁ to ゖ, and the iteration marks ゝ ゞ, stand 0x60 before their katakana.
        if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E) {
            // The results lie between U+30A1 and U+30FE, so three bytes are always enough: あ,
            // U+3042, becomes U+30A2 and is written E3 82 A2.
            c += 0x60;
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out.append(utf8.substr(start, i - start));
        }
    }
    return out;
}

}  // namespace platform
