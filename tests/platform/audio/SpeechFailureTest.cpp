// Speech with a broken synthesiser or dictionary, and sound and speech with no application:
// ctest runs each group in a process of its own (ESPEAK_DATA_PATH at an empty folder, MECABRC
// at a missing file, --no-application), since what they break is set up once per run.
#include "platform/audio/Sound.h"
#include "platform/audio/Speech.h"

#include "AudioTestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using audiotest::CountEvents;
using audiotest::SpokenEvents;
using audiotest::WaitUntilSpeechEnds;
using platform::AudioLog;
using platform::Speech;

// Tells only that the variable is set, even to an empty value, not that what it points at is
// unusable.
bool Broken(const char* variable) { return std::getenv(variable) != nullptr; }

// Two texts are queued together and a third follows once speech has gone idle, so a new attempt
// after a pause must not bring a second report either.
TEST(SpeechWithoutEspeak, IsSilentAndReportsOnce) {
    if (!Broken("ESPEAK_DATA_PATH"))
        GTEST_SKIP() << "run through ctest, which points ESPEAK_DATA_PATH at an empty folder";
    AudioLog::Enable(true);
    ::testing::internal::CaptureStderr();
    Speech::Speak("Beige");
    Speech::Speak("鴇色");
    ASSERT_TRUE(WaitUntilSpeechEnds());
    Speech::Speak("Text");
    ASSERT_TRUE(WaitUntilSpeechEnds());
    // This also ends the capture, so it comes before the checks, whose messages quote the text.
    const std::string stderrText = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(SpokenEvents().empty());
    EXPECT_EQ(CountEvents("error:speech-engine"), 1);
    const auto first = stderrText.find("Tintwell: espeak-ng cannot start");
    EXPECT_NE(first, std::string::npos) << stderrText;
    // Searching from one past the first match finds a second message of any wording with that
    // prefix. Had the first search failed, npos + 1 wraps to 0 and the whole text is searched.
    EXPECT_EQ(stderrText.find("Tintwell: espeak-ng", first + 1), std::string::npos) << stderrText;
    AudioLog::Enable(false);
}

// Losing the dictionary costs only the reading: kanji still go to the Japanese voice, unconverted,
// and English is unaffected.
TEST(SpeechWithoutMecab, SpeaksKanjiAsWrittenAndReportsOnce) {
    if (!Broken("MECABRC"))
        GTEST_SKIP() << "run through ctest, which points MECABRC at a missing file";
    AudioLog::Enable(true);
    ::testing::internal::CaptureStderr();
    Speech::Speak("鴇色");
    Speech::Speak("白");
    Speech::Speak("Beige");
    ASSERT_TRUE(WaitUntilSpeechEnds());
    const std::string stderrText = ::testing::internal::GetCapturedStderr();

    const auto spoken = SpokenEvents();
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_EQ(spoken[0].voice, "ja");
    EXPECT_EQ(spoken[0].text, "鴇色");
    EXPECT_EQ(spoken[1].text, "白");
    EXPECT_EQ(spoken[2].voice, "en-us");
    EXPECT_EQ(spoken[2].text, "Beige");
    // Two texts needed the reader, yet the failure is logged once.
    EXPECT_EQ(CountEvents("error:kana-reader"), 1);
    EXPECT_NE(stderrText.find("Tintwell: MeCab cannot start"), std::string::npos) << stderrText;
    AudioLog::Enable(false);
}

// Decoding, synthesis and kana reading work without an application; only the output is missing.
// The sound and speech events therefore still appear beside the errors.
TEST(AudioWithoutApplication, IsSilentAndReportsOnce) {
    if (QCoreApplication::instance())
        GTEST_SKIP() << "run through ctest, which passes --no-application";
    AudioLog::Enable(true);
    const auto click = platform::Sound::Open(audiotest::Fixture("Click.aiff"));
    ASSERT_NE(click, nullptr);
    click->Play();
    Speech::Speak("Beige");
    Speech::Speak("鴇色");
    ASSERT_TRUE(WaitUntilSpeechEnds());

    EXPECT_EQ(CountEvents("sound:Click.aiff:1102"), 1);
    const auto spoken = SpokenEvents();
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[1].text, "トキイロ");
    // One for the click and one for each of the two texts.
    EXPECT_EQ(CountEvents("error:no-application"), 3);
    AudioLog::Enable(false);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before any test can look for a device, so the machine's own sound server is not reached.
    setenv("PULSE_SERVER", "unix:/nonexistent/tintwell-test", 1);
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed the flags it knows, so with "--gtest_filter=X
    // --no-application" the second argument has moved up to argv[1].
    const bool withApplication = !(argc > 1 && std::string(argv[1]) == "--no-application");
    // Returns before an application is constructed, because the test for that case skips itself
    // when an instance exists.
    if (!withApplication)
        return RUN_ALL_TESTS();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
