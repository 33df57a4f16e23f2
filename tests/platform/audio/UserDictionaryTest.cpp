/*
 * Checks the making of a MeCab user dictionary: which words are accepted into its CSV source,
 * which input is refused, and whether the compiled result changes what KanaReader reads. Teach
 * compares a word with the system dictionary and adds a line only when none of the given readings
 * matches; Csv returns the lines gathered so far.
 */
#include "platform/audio/UserDictionary.h"

#include "platform/audio/KanaReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using platform::UserDictionarySource;

// A failure here is only recorded, so callers still have to stop on null themselves.
std::unique_ptr<UserDictionarySource> Source() {
    std::string error;
    auto source = UserDictionarySource::Create(&error);
    EXPECT_NE(source, nullptr) << error;
    return source;
}

TEST(UserDictionarySource, TeachesOnlyWhatTheSystemDictionaryMisreads) {
    const auto source = Source();
    ASSERT_NE(source, nullptr);
    // False means the word is already read this way. The reading is given in hiragana while the
    // dictionary answers in katakana, so the two scripts compare as equal.
    EXPECT_FALSE(source->Teach("鴇色", {"ときいろ"}));
    EXPECT_FALSE(source->Teach("菖蒲色", {"あやめいろ", "しょうぶいろ"})) << "either reading will do";
    EXPECT_FALSE(source->Teach("白", {"シロ"}));
    EXPECT_EQ(source->Csv(), "");

    EXPECT_TRUE(source->Teach("黄檗色", {"きはだいろ"}));
    const std::string line = source->Csv();
    EXPECT_EQ(line.rfind("黄檗色,", 0), 0u) << line;
    // The reading is stored as katakana, in two fields. The fields between the word and 名詞 are not
    // checked.
    EXPECT_NE(line.find(",名詞,一般,*,*,*,*,黄檗色,キハダイロ,キハダイロ\n"), std::string::npos) << line;
    EXPECT_TRUE(std::filesystem::is_directory(source->SystemFolder())) << source->SystemFolder();
    EXPECT_FALSE(source->SystemCharset().empty());
}

TEST(UserDictionarySource, RefusesWhatCannotStandInTheSource) {
    const auto source = Source();
    ASSERT_NE(source, nullptr);
    // Commas, quotes and line breaks would shift the columns or rows of the CSV.
    for (const char* word : {"", "赤,青", "\"赤\"", "赤\r", "赤\n"})
        EXPECT_THROW(source->Teach(word, {"あか"}), std::invalid_argument) << word;
    EXPECT_THROW(source->Teach("赤", {}), std::invalid_argument);
    EXPECT_THROW(source->Teach("赤", {"赤"}), std::invalid_argument) << "a reading must be kana";
    EXPECT_THROW(source->Teach("赤", {"あ,か"}), std::invalid_argument);
    EXPECT_EQ(source->Csv(), "");
}

// Compiled as the build compiles the program's own, a taught word is read as taught where it
// stands alone, and the words around it are read as before.
TEST(UserDictionarySource, CompiledDictionaryTeachesTheReader) {
    const auto source = Source();
    ASSERT_NE(source, nullptr);
    // The system reading is シロ, so はく counts as a correction and gets a line.
    ASSERT_TRUE(source->Teach("白", {"はく"}));
    ASSERT_TRUE(source->Teach("黄檗色", {"きはだいろ"}));
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tw-userdic-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "words.csv") << source->Csv();
    // The CSV is UTF-8, but the compiled dictionary must use the system dictionary's character
    // set, hence the separate -f and -t.
    const std::string command = std::string(TW_MECAB_DICT_INDEX) + " -d '" + source->SystemFolder() +
                                "' -u '" + (folder / "words.dic").string() + "' -f utf-8 -t " +
                                source->SystemCharset() + " '" + (folder / "words.csv").string() +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::string error;
    const auto reader = platform::KanaReader::Create(&error, folder / "words.dic");
    ASSERT_NE(reader, nullptr) << error;
    EXPECT_EQ(reader->Read("白"), "ハク");
    EXPECT_EQ(reader->Read("黄檗色"), "キハダイロ");
    // The taught 白 must not take over inside a longer word.
    EXPECT_EQ(reader->Read("白い"), "シロイ");
    EXPECT_EQ(reader->Read("鴇色"), "トキイロ");
    std::filesystem::remove_all(folder);
}

}  // namespace
