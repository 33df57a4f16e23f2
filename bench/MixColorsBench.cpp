// The mixer's rule and the eyedropper's geometry, alone.
#include <benchmark/benchmark.h>

#include "tools/CloseUp.h"
#include "tools/MixColors.h"

namespace {

void BM_MixColors(benchmark::State& state) {
    uint32_t d = 0x123456;
    platform::Color w(0xFFFEFE);
    for (auto _ : state) {
        // Each mix feeds the next, so a step can't start before the last one is done.
        w = tools::MixColors(w, platform::Color(d));
        d = d * 1664525u + 1013904223u;
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_MixColors);

void BM_CloseUpArea(benchmark::State& state) {
    int x = -100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools::CloseUpArea(x, 500 - x, 1280, 1024));
        // x runs from -100 to 1405 in steps of 7 while y falls from 600 to -905, so points beyond
        // the left, right and top edges are covered too.
        x = x > 1400 ? -100 : x + 7;
    }
}
BENCHMARK(BM_CloseUpArea);

}  // namespace
