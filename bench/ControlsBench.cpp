#include "BenchSupport.h"
#include "controls/view/EnvelopeGraphControl.h"
#include <benchmark/benchmark.h>
#include <memory>

// The shapes an envelope graph's segments take for every value of each of its stages, the others
// as they stand: what the panel makes ahead while it idles, and what a value shown the first time
// after another stage moved makes for itself (the decay's fill and line after a sustain change).
// Items are shapes: a fill or a line.
static void BM_EnvelopeShapesMadeAhead(benchmark::State& state)
{
    int64_t shapes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto env = std::make_unique<EnvelopeGraphControl>();
        const int start[4] = {40, 30, 70, 50};
        for (int stage = 0; stage < 4; ++stage)
            env->SetValue(stage, start[stage]);
        env->Picture();
        const size_t before = env->FillsMade() + env->StrokesMade();
        state.ResumeTiming();
        while (env->MakeFillAhead()) {
        }
        state.PauseTiming();
        shapes += int64_t(env->FillsMade() + env->StrokesMade() - before);
        env.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(shapes);
    if (shapes < int64_t(state.iterations()) * 100)
        state.SkipWithError("the graph made fewer shapes than its stages' values take");
}
ZOR_BENCHMARK(BM_EnvelopeShapesMadeAhead)->Unit(benchmark::kMillisecond);
