/*
 * Speaks short texts and checks, from the speech events in AudioLog, which voice was used, what
 * was really said and how many frames came out. Speech is queued and finishes while the event loop
 * runs, so a test calls Speak, waits for the queue to empty and only then reads the log. Single
 * texts mostly go through SayAlone, which clears the log first; the queueing test uses its results
 * as a yardstick for the same texts spoken back to back.
 */
#include "platform/audio/Speech.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

using audiotest::Spoken;
using audiotest::SpokenEvents;
using audiotest::WaitUntilSpeechEnds;
using platform::AudioLog;
using platform::Speech;

class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Waiting comes before enabling the log, so speech left over from an earlier test cannot
        // add events to this one.
        ASSERT_TRUE(WaitUntilSpeechEnds());
        AudioLog::Enable(true);
    }
    void TearDown() override { AudioLog::Enable(false); }

    // What one text alone turns into.
    Spoken SayAlone(const std::string& text) {
        AudioLog::Clear();
        Speech::Speak(text);
        EXPECT_TRUE(WaitUntilSpeechEnds());
        const auto spoken = SpokenEvents();
        EXPECT_EQ(spoken.size(), 1u) << text;
        // A gtest ASSERT cannot be used in a function that returns a value, so a missing event
        // yields an empty Spoken and the caller's own checks fail instead of reading past the end.
        return spoken.empty() ? Spoken{} : spoken.front();
    }
};

// The event holds the text after conversion, so kanji are expected as katakana. Mixed text such as
// 石Ardoise yields one event, under the Japanese voice, with its Latin part unchanged.
TEST_F(SpeechTest, ChoosesTheVoiceAndReadsKanjiFirst) {
    const struct {
        const char* text;
        const char* voice;
        const char* said;
    } cases[] = {
        {"Beige", "en-us", "Beige"},
        {"BackGround", "en-us", "BackGround"},
        {"a", "en-us", "a"},
        {"L", "en-us", "L"},
        {"Charcoal Gey", "en-us", "Charcoal Gey"},
        {"鴇色", "ja", "トキイロ"},
        {"とき色", "ja", "トキイロ"},
        {"ベージュラクダ色", "ja", "ベージュラクダイロ"},
        {"石Ardoise", "ja", "イシArdoise"},
    };
    for (const auto& c : cases) {
        const Spoken s = SayAlone(c.text);
        EXPECT_EQ(s.voice, c.voice) << c.text;
        EXPECT_EQ(s.text, c.said) << c.text;
        EXPECT_GT(s.frames, 1000) << c.text;  // some real audio came out
    }
}

TEST_F(SpeechTest, BusyFromSpeakUntilSaid) {
    EXPECT_FALSE(Speech::Busy());
    Speech::Speak("Text");
    // No event loop has run since Speak, so Busy must already be true when Speak returns. The wait
    // helper relies on this: it would otherwise stop at once.
    EXPECT_TRUE(Speech::Busy());
    ASSERT_TRUE(WaitUntilSpeechEnds());
    EXPECT_FALSE(Speech::Busy());
}

TEST_F(SpeechTest, TextsSpokenWhileSpeakingWaitTheirTurnAndCutNothingOff) {
    const long lineAlone = SayAlone("Line").frames;
    const long tokiAlone = SayAlone("鴇色").frames;
    // Drops the events of the two measurements, leaving just the three queued texts to count.
    AudioLog::Clear();

    Speech::Speak("Line");
    Speech::Speak("鴇色");
    Speech::Speak("Line");
    ASSERT_TRUE(WaitUntilSpeechEnds());

    const auto spoken = SpokenEvents();
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_EQ(spoken[0].text, "Line");
    EXPECT_EQ(spoken[1].text, "トキイロ");
    EXPECT_EQ(spoken[2].text, "Line");
    // espeak-ng's length varies by a few samples from one run to the next; a cut is far more.
    EXPECT_NEAR(spoken[0].frames, lineAlone, lineAlone / 20);
    // The margin is a twentieth of the length alone: for 20000 frames, 1000 either way.
    EXPECT_NEAR(spoken[1].frames, tokiAlone, tokiAlone / 20);
    EXPECT_NEAR(spoken[2].frames, lineAlone, lineAlone / 20);
}

TEST_F(SpeechTest, BlankTextSaysNothing) {
    Speech::Speak("");
    Speech::Speak("  ");
    // Asked straight after speaking, this shows that blank text is not even queued.
    EXPECT_FALSE(Speech::Busy());
    ASSERT_TRUE(WaitUntilSpeechEnds());
    EXPECT_TRUE(SpokenEvents().empty());
}

// Latin letters take the voice of the language they are given in; kana and kanji stay Japanese.
TEST_F(SpeechTest, FrenchLettersAreReadInTheFrenchVoice) {
    const struct {
        const char* text;
        const char* voice;
        const char* said;
    } cases[] = {
        {"Cognac", "fr", "Cognac"},
        {"Rose Peche", "fr", "Rose Peche"},
        {"石Ardoise", "ja", "イシArdoise"},
    };
    for (const auto& c : cases) {
        // SayAlone passes no language, so its steps are repeated here with French.
        AudioLog::Clear();
        Speech::Speak(c.text, platform::Language::French);
        ASSERT_TRUE(WaitUntilSpeechEnds());
        const auto spoken = SpokenEvents();
        ASSERT_EQ(spoken.size(), 1u) << c.text;
        EXPECT_EQ(spoken[0].voice, c.voice) << c.text;
        EXPECT_EQ(spoken[0].text, c.said) << c.text;
        EXPECT_GT(spoken[0].frames, 1000) << c.text;
    }
    EXPECT_EQ(audiotest::CountEvents("error:speech-voice:fr"), 0);
    // The language belongs to one call: after the French texts, a call without it is English
    // again.
    EXPECT_EQ(SayAlone("Cognac").voice, "en-us") << "English unless told otherwise";
}

TEST_F(SpeechTest, WithoutADeviceTheOutputIsReportedNotWaitedFor) {
    SayAlone("Beige");
    // At least one, as the number of reports for one utterance is not fixed here. SayAlone has
    // already checked that the wait ended and the speech was logged.
    EXPECT_GE(audiotest::CountEvents("error:no-output-device"), 1);
}

}  // namespace
