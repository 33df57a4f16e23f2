// Every name the page speaks, read by the speech layer's kanji reader as the program ships it.
#include "catalogues/jisjapanese/JisJapaneseTable.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/KanaReader.h"
#include "platform/audio/SpeechText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace jisjapanese {
namespace {

// What the Japanese voice says of a name: its Japanese stretches read; "F" of "縹色F" goes to
// the English voice.
std::string SpokenKana(const platform::KanaReader& reader, const std::string& name) {
    std::string said;
    // Runs for the other voice are skipped, so 縹色F yields only the reading of 縹色.
    for (const platform::SpeechRun& run : platform::SplitForVoices(name))
        if (run.japanese) said += reader.Read(run.text);
    return said;
}

// A name printed twice with two readings is spoken one way, as either of them.
std::map<std::string, std::set<std::string>> ReadingsByName() {
    // Entries without an expected reading are left out, and the rest are stored as katakana, the
    // script the reader answers in. 菖蒲色 gathers two readings, from entries 121 and 127.
    std::map<std::string, std::set<std::string>> readings;
    for (const CatalogEntry& e : kEntries)
        if (*ExpectedReading(e)) readings[e.name].insert(platform::Katakana(ExpectedReading(e)));
    return readings;
}

// ASSERT cannot be used in a function that returns a value, so a failure is only recorded here and
// callers must check for null before using the reader.
std::unique_ptr<platform::KanaReader> Reader(const std::filesystem::path& dictionary) {
    std::string error;
    auto reader = platform::KanaReader::Create(&error, dictionary);
    EXPECT_NE(reader, nullptr) << error;
    return reader;
}

TEST(JisJapaneseReadings, EveryNameIsReadAsThePageReadsIt) {
    // Creation succeeds even when the dictionary is missing, so a wrong path has to be caught here
    // or the test would run on the system dictionary alone.
    ASSERT_TRUE(std::filesystem::is_regular_file(TW_READINGS_DICTIONARY));
    const auto reader = Reader(TW_READINGS_DICTIONARY);
    ASSERT_NE(reader, nullptr);
    const auto readings = ReadingsByName();
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(std::to_string(e.index) + " " + e.name);
        const std::string said = SpokenKana(*reader, e.name);
        EXPECT_FALSE(said.empty());
        // Kanji left in the result mean a word the reader could not turn into kana.
        EXPECT_FALSE(platform::HasKanji(said)) << said;
        // Later entries print no reading; at() would throw for a name such as 濃赤.
        if (e.index >= kJisCount) continue;
        const auto& expected = readings.at(e.name);
        EXPECT_TRUE(expected.count(platform::Katakana(said))) << said << ", not " << ExpectedReading(e);
    }
}

TEST(JisJapaneseReadings, SystemDictionaryAloneMisreadsRareNames) {
    // An empty path asks for the system dictionary only.
    const auto reader = Reader({});
    ASSERT_NE(reader, nullptr);
    const auto readings = ReadingsByName();
    int misread = 0;
    for (int i = 0; i < kJisCount; ++i) {
        const CatalogEntry& e = kEntries[size_t(i)];
        // Adds one when the reading is not among those accepted for the name.
        misread += !readings.at(e.name).count(platform::Katakana(SpokenKana(*reader, e.name)));
    }
    EXPECT_GT(misread, 0) << "the shipped dictionary teaches nothing";
    EXPECT_NE(SpokenKana(*reader, "黄檗色"), "キハダイロ");
}

TEST(JisJapaneseReadings, ARefusedDictionaryFallsBackToTheSystemOne) {
    // The process id keeps test runs at the same time from sharing the file.
    const auto broken = std::filesystem::temp_directory_path() / ("tw-readings-" + std::to_string(getpid()) + ".dic");
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the reader opens it.
        std::ofstream(broken) << "not a dictionary";
    }
    // Logging must be on before the reader is created, since the refusal is reported during
    // creation.
    platform::AudioLog::Enable(true);
    const auto reader = Reader(broken);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->Read("鴇色"), "トキイロ");
    const auto events = platform::AudioLog::Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "error:kana-reader-dictionary"), events.end());
    platform::AudioLog::Enable(false);
    std::filesystem::remove(broken);

    // The file was just removed, so the same path now stands for a missing dictionary.
    const auto none = Reader(broken);
    ASSERT_NE(none, nullptr) << "a missing dictionary is no dictionary";
    EXPECT_EQ(none->Read("白"), "シロ");
}

}  // namespace
}  // namespace jisjapanese
