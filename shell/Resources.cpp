/*
 * Opens the bundled pictures and sounds on demand and counts the attempts. Each accessor made by
 * the macros owns a static holder that looks for its file under ResourcesFolder, reports a failure
 * and hands out a reference to its stored pointer, null when nothing could be opened. Both kinds
 * of holder count into one shared map, which PictureLoads and SoundLoads read back. The map and
 * the holders' state have no lock.
 */
#include "shell/Resources.h"

#include <map>
#include <string>

#include "platform/core/Errors.h"
#include "platform/files/Files.h"

namespace fs = std::filesystem;

namespace resources {

namespace {

std::map<std::string, int>& Loads() {
    static std::map<std::string, int> loads;
    return loads;
}

class PictureResource {
public:
    explicit PictureResource(const char* file) : file_(file) {}
    const platform::PicturePtr& Get() {
        // Only a picture that opened ends the call here; a missing one is counted and reported
        // again at each request.
        if (pic_) return pic_;
        ++Loads()[file_];
        const fs::path folder = ResourcesFolder();
        if (!folder.empty()) pic_ = platform::Picture::Open(folder / file_);
        if (!pic_) platform::Report(std::string("picture ") + file_ + " cannot be opened");
        return pic_;
    }

private:
    const char* file_;
    platform::PicturePtr pic_;
};

class SoundResource {
public:
    explicit SoundResource(const char* file) : file_(file) {}
    const SoundPtr& Get() {
        if (!loaded_) {
            // Set before the attempt, so a failure is remembered too: three requests for a missing
            // sound count 1, for a missing picture 3.
            loaded_ = true;
            // The prefix keeps sounds and pictures apart in the shared map.
            ++Loads()[std::string("sound:") + file_];
            const fs::path folder = ResourcesFolder();
            if (!folder.empty()) permaSound_ = platform::Sound::Open(folder / file_);
            if (!permaSound_) platform::Report(std::string("sound ") + file_ + " cannot be opened");
        }
        return permaSound_;
    }

private:
    const char* file_;
    bool loaded_ = false;
    SoundPtr permaSound_;
};

}  // namespace

fs::path ResourcesFolder() {
    const fs::path exe = platform::Files::ExecutableFile();
    // Without this test an empty path would end up as the relative path "Resources", looked up in
    // the current directory. Otherwise /opt/demo/bin/demo gives /opt/demo/Resources.
    if (exe.empty()) return {};
    return exe.parent_path().parent_path() / "Resources";
}

#define TW_PICTURE(Name, File)           \
    const platform::PicturePtr& Name() { \
        static PictureResource r(File);  \
        return r.Get();                  \
    }
TW_PICTURE(RScale0, "RScale0.png")
TW_PICTURE(GScale0, "GScale0.png")
TW_PICTURE(BScale0, "BScale0.png")
TW_PICTURE(CScale0, "CScale0.png")
TW_PICTURE(MScale0, "MScale0.png")
TW_PICTURE(YScale0, "YScale0.png")
TW_PICTURE(HScale0, "HScale0.png")
TW_PICTURE(SScale0, "SScale0.png")
TW_PICTURE(VScale0, "VScale0.png")
TW_PICTURE(GMScale0, "GMScale0.png")
TW_PICTURE(BYScale0, "BYScale0.png")
TW_PICTURE(Mask, "Mask")
TW_PICTURE(Speaker0, "Speaker0.png")
TW_PICTURE(Speaker01, "Speaker01.png")
TW_PICTURE(Speaker1, "Speaker1.png")
TW_PICTURE(Speaker11, "Speaker11.png")
TW_PICTURE(ColorPiker0, "ColorPiker0.png")
TW_PICTURE(ColorPiker1, "ColorPiker1.png")
TW_PICTURE(ColorPikerB, "ColorPikerB.png")
TW_PICTURE(Reset0, "Reset0.png")
TW_PICTURE(Reset1, "Reset1.png")
TW_PICTURE(ResetB, "ResetB.png")
TW_PICTURE(Spoit0, "Spoit0.png")
TW_PICTURE(Spoit01, "Spoit01.png")
TW_PICTURE(Spoit1, "Spoit1.png")
TW_PICTURE(Spoit11, "Spoit11.png")
TW_PICTURE(empty, "empty.png")
#undef TW_PICTURE

#define TW_SOUND(Name, File)          \
    const SoundPtr& Name() {          \
        static SoundResource r(File); \
        return r.Get();               \
    }
TW_SOUND(Click, "Click.aiff")
TW_SOUND(Regist, "Regist.aiff")
TW_SOUND(Drip, "Drip.wav")
#undef TW_SOUND

void Play(const SoundPtr& sound) {
    if (sound) sound->Play();
}

// A name never requested gives 0, and the lookup adds it to the map.
int PictureLoads(const char* file) { return Loads()[file]; }
int SoundLoads(const char* file) { return Loads()[std::string("sound:") + file]; }

}  // namespace resources
