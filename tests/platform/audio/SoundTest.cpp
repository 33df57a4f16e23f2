/*
 * Opens generated sound files and checks what the decoder reports, what happens to files it cannot
 * decode, and what playing does when no output device exists. A failed open shows up twice, as a
 * null result and as an event in AudioLog, and a play is judged by its events alone. The fixture
 * therefore switches the log on before each test and off again afterwards. Events are compared as
 * whole strings, so file names and frame counts in them have to match exactly.
 */
#include "platform/audio/Sound.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::AudioLog;
using platform::Sound;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { AudioLog::Enable(true); }
    void TearDown() override { AudioLog::Enable(false); }

    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    // Binary mode keeps the bytes unchanged.
    std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
        const auto dir = std::filesystem::path(::testing::TempDir()) / "tw_audio_sound";
        std::filesystem::create_directories(dir);
        const auto file = dir / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

TEST_F(SoundTest, DecodesAiffAndWavOfEveryShape) {
    const struct {
        const char* file;
        int64_t frames;
        int rate, channels;
    } cases[] = {
        {"Click.aiff", 1102, 22050, 1},   // 16-bit
        {"Regist.aiff", 2205, 44100, 2},  // 24-bit stereo
        {"Drip.wav", 3000, 44100, 1},     // unsigned 8-bit
    };
    for (const auto& c : cases) {
        const auto sound = Sound::Open(audiotest::Fixture(c.file));
        // Has to be fatal, since the lines below dereference the sound.
        ASSERT_NE(sound, nullptr) << c.file;
        EXPECT_EQ(sound->Frames(), c.frames) << c.file;
        EXPECT_EQ(sound->SampleRate(), c.rate) << c.file;
        EXPECT_EQ(sound->Channels(), c.channels) << c.file;
    }
}

TEST_F(SoundTest, WhatCannotBeDecodedOpensAsNothing) {
    const std::filesystem::path cases[] = {
        audiotest::Fixture("Missing.aiff"),
        WriteFile("Empty.aiff", ""),
        WriteFile("Garbage.aiff", std::string(4096, '\x5a')),
        // Click.aiff cut off where its samples begin.
        WriteFile("Cut.aiff", [] {
            std::ifstream in(audiotest::Fixture("Click.aiff"), std::ios::binary);
            // The string keeps its 88 bytes even if the read comes up short; the rest would stay
            // zero.
            std::string head(88, '\0');
            in.read(head.data(), std::streamsize(head.size()));
            return head;
        }()),
        audiotest::Fixture(""),  // a folder
    };
    for (const auto& file : cases) {
        EXPECT_EQ(Sound::Open(file), nullptr) << file;
        // The log is not cleared between cases. Each event carries the full path, so one case's
        // count cannot pick up another's.
        EXPECT_EQ(audiotest::CountEvents("error:sound:" + file.string()), 1) << file;
    }
}

TEST_F(SoundTest, PlayWithoutADeviceIsLoggedAndSilent) {
    const auto click = Sound::Open(audiotest::Fixture("Click.aiff"));
    const auto drip = Sound::Open(audiotest::Fixture("Drip.wav"));
    ASSERT_TRUE(click && drip);
    click->Play();
    click->Play();  // before the first has ended
    drip->Play();
    QCoreApplication::processEvents();
    const std::vector<std::string> sounds = [] {
        std::vector<std::string> out;
        for (const auto& e : AudioLog::Events())
            if (e.rfind("sound:", 0) == 0)
                out.push_back(e);
        return out;
    }();
    // Order matters here as well as number: the second play of the click has its own entry and
    // does not replace the first.
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound:Click.aiff:1102", "sound:Click.aiff:1102",
                                                "sound:Drip.wav:3000"}));
    // One error for each of the three plays, not one for the whole run.
    EXPECT_EQ(audiotest::CountEvents("error:no-output-device"), 3);
}

}  // namespace
