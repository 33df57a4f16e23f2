// fontconfig's start while the warm-up reads the configuration: one read, which every start
// waits for, the warm-up's own included without waiting on itself.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/graphics/Fonts_p.h"

TEST(FontInitTest, StartsDuringTheWarmupsReadGetTheConfigurationItRead) {
    FcConfig* before = FcConfigGetCurrent();
    ASSERT_NE(before, nullptr);
    std::vector<FcBool> started(4, FcFalse);
    {
        platform::FontWarmup warmup;
        warmup.ReadConfiguration();
        std::vector<std::jthread> threads;
        for (FcBool& s : started) threads.emplace_back([&s] { s = FcInit(); });
    }
    for (FcBool s : started) EXPECT_TRUE(s);
    EXPECT_EQ(FcConfigGetCurrent(), before);
}
