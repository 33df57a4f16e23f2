// fontconfig's start read once. The font warm-up reads the system's font configuration on a
// thread of its own; a thread that starts fontconfig meanwhile (Qt's first font question)
// would read all of it a second time and throw one of the two away. This file defines FcInit
// for the program it is linked into (Guidebrows, which starts faster with it, and the test of
// it): a caller waits for the warm-up's read, then reaches fontconfig's own start through
// dlsym(RTLD_NEXT), or, where that is not found, the configuration fontconfig loads by itself.
#include <dlfcn.h>

#include <fontconfig/fontconfig.h>

#include "platform/graphics/Fonts_p.h"

FcBool FcInit() {
    platform::detail::AwaitFontConfiguration();
    using InitFn = FcBool (*)();
    static const auto init = reinterpret_cast<InitFn>(dlsym(RTLD_NEXT, "FcInit"));
    if (init) return init();
    return FcConfigGetCurrent() ? FcTrue : FcFalse;
}
