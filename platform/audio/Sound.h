#pragma once
// A short sound file, decoded once and played on demand.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

class Sound {
public:
    // The decoded sound, or nullptr when the file is missing or cannot be decoded.
    static std::shared_ptr<Sound> Open(const std::filesystem::path& file);
    ~Sound();

    // Starts playing and returns at once; plays already under way go on, mixed with it.
    // Silent without an audio device. Any thread; the sound plays from the GUI thread.
    void Play();

    int64_t Frames() const;
    int SampleRate() const;
    int Channels() const;

private:
    struct Impl;
    explicit Sound(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
