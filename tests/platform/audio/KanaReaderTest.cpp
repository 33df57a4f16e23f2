#include "platform/audio/KanaReader.h"

#include <gtest/gtest.h>

namespace {

TEST(KanaReader, LoadsTheDefaultDictionary) {
    std::string error;
    EXPECT_NE(platform::KanaReader::Create(&error), nullptr) << error;
}

TEST(KanaReader, ReadsKanjiAsKanaAndKeepsTheRest) {
    std::string error;
    const auto reader = platform::KanaReader::Create(&error);
    ASSERT_NE(reader, nullptr) << error;
    const struct {
        const char* text;
        const char* reading;
    } cases[] = {
        {"鴇色", "トキイロ"},
        {"とき色", "トキイロ"},
        {"白", "シロ"},
        {"鉄御納戸", "テツオナンド"},
        // The dictionary's suffix reading ショク would be wrong after a colour's name.
        {"東雲色", "シノノメイロ"},
        {"ベージュラクダ色", "ベージュラクダイロ"},
        {"ときいろ", "ときいろ"},
        {"ベージュ", "ベージュ"},
        {"石Ardoise", "イシArdoise"},
        {"石 Ardoise", "イシ Ardoise"},
        // Not in the dictionary: said as written.
        {"𠮷色", "𠮷イロ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reader->Read(c.text), c.reading) << c.text;
}

}  // namespace
