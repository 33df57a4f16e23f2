/*
 * Times the colour conversions, the marker position, the slider update and the code field parser,
 * each in its own loop. Inputs come from a running counter that NthColor scatters by an odd
 * multiplier, keeping the low 24 bits: 0 gives 0x000000 and 1 gives 0x3779B1. Because the
 * multiplier is odd, no colour repeats within 2^24 steps. Making the colour is part of each timed
 * step.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "editor/ColorModels.h"

namespace {

// A spread of colours so that every hue sector and branch is taken.
platform::Color NthColor(uint32_t n) { return platform::Color((n * 2654435761u) & 0x00FFFFFFu); }

void BM_RGBToCMY(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(editor::RGBToCMY(NthColor(n++)));
}
BENCHMARK(BM_RGBToCMY);

void BM_CMYToRGB(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) {
        // The three channels of the scattered colour simply serve as the cyan, magenta and yellow
        // inputs.
        const platform::Color c = NthColor(n++);
        benchmark::DoNotOptimize(editor::CMYToRGB(c.Red(), c.Green(), c.Blue()));
    }
}
BENCHMARK(BM_CMYToRGB);

void BM_RGBToHSV(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(editor::RGBToHSV(NthColor(n++)));
}
BENCHMARK(BM_RGBToHSV);

void BM_HSVToRGB(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) {
        // Here the channels serve as hue, saturation and value, so the inputs need not come from a
        // real RGB colour.
        const platform::Color c = NthColor(n++);
        benchmark::DoNotOptimize(editor::HSVToRGB(c.Red(), c.Green(), c.Blue()));
    }
}
BENCHMARK(BM_HSVToRGB);

void BM_RGBToLab(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) {
        const platform::Color c = NthColor(n++);
        benchmark::DoNotOptimize(editor::RGBToLab(c.Red(), c.Green(), c.Blue()));
    }
}
BENCHMARK(BM_RGBToLab);

void BM_LabToRGB(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) {
        const platform::Color c = NthColor(n++);
        // Taking 127 off moves a channel of 0 to 255 into -127 to 128, so the first two arguments
        // take both signs; the third stays unshifted.
        benchmark::DoNotOptimize(editor::LabToRGB(c.Red() - 127, c.Green() - 127, c.Blue()));
    }
}
BENCHMARK(BM_LabToRGB);

void BM_MarkerPosition(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) {
        const platform::Color c = NthColor(n++);
        // The counter has already moved on, so colour 0 goes with model 1, colour 3 with model 0,
        // and the four models take turns.
        const auto model = static_cast<editor::ColorModel>(n & 3);
        benchmark::DoNotOptimize(editor::MarkerPosition(model, c.Red(), c.Green(), c.Blue()));
    }
}
BENCHMARK(BM_MarkerPosition);

// What one step of a slider drag costs the model: every slider value and all
// eighteen read-out texts for the new colour.
void BM_FullUpdate(benchmark::State& state) {
    uint32_t n = 0;
    for (auto _ : state) {
        // The colour is converted once, and both the marker and the texts are made from that
        // result.
        const editor::EditorValues values = editor::EditorValuesOf(NthColor(n++));
        benchmark::DoNotOptimize(editor::MarkerPosition(editor::ColorModel::RGB, values.RGBS));
        editor::ReadOuts texts = editor::ReadOutsOf(values);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_FullUpdate);

void BM_ParseCodeField(benchmark::State& state) {
    const char* texts[] = {"128", "300", "12.9", "-5", "", "FF", "1FF", "g7"};
    uint32_t n = 0;
    for (auto _ : state) {
        // The mask walks the eight texts in a ring, and the first five are read as decimal, the
        // last three as hexadecimal. A change to the table must keep the mask and the split at 5
        // in step.
        const uint32_t i = n++ & 7;
        benchmark::DoNotOptimize(editor::ParseCodeField(
            texts[i], i < 5 ? editor::CodeNotation::Decimal : editor::CodeNotation::Hexadecimal));
    }
}
BENCHMARK(BM_ParseCodeField);

}  // namespace
