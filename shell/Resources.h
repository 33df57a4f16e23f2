#pragma once
// The pictures and sounds that ship in the application's resources folder. Each
// accessor opens its file at the first request and hands out the same object from
// then on; a picture that failed is tried again next time, a sound only once a run.
#include <filesystem>
#include <memory>

#include "platform/audio/Sound.h"
#include "platform/graphics/Picture.h"

namespace resources {

using SoundPtr = std::shared_ptr<platform::Sound>;

// The program's executable, up twice, then "Resources"; empty when there is none.
std::filesystem::path ResourcesFolder();

const platform::PicturePtr& RScale0();
const platform::PicturePtr& GScale0();
const platform::PicturePtr& BScale0();
const platform::PicturePtr& CScale0();
const platform::PicturePtr& MScale0();
const platform::PicturePtr& YScale0();
const platform::PicturePtr& HScale0();
const platform::PicturePtr& SScale0();
const platform::PicturePtr& VScale0();
const platform::PicturePtr& GMScale0();
const platform::PicturePtr& BYScale0();
const platform::PicturePtr& Mask();
const platform::PicturePtr& Speaker0();
const platform::PicturePtr& Speaker01();
const platform::PicturePtr& Speaker1();
const platform::PicturePtr& Speaker11();
const platform::PicturePtr& ColorPiker0();
const platform::PicturePtr& ColorPiker1();
const platform::PicturePtr& ColorPikerB();
const platform::PicturePtr& Reset0();
const platform::PicturePtr& Reset1();
const platform::PicturePtr& ResetB();
const platform::PicturePtr& Spoit0();
const platform::PicturePtr& Spoit01();
const platform::PicturePtr& Spoit1();
const platform::PicturePtr& Spoit11();
const platform::PicturePtr& empty();

const SoundPtr& Click();
const SoundPtr& Regist();
const SoundPtr& Drip();

// Plays a sound if it could be opened; a missing one was reported when it was looked up.
void Play(const SoundPtr& sound);

// Counts of file opens, for tests of the caches.
int PictureLoads(const char* file);
int SoundLoads(const char* file);

}  // namespace resources
