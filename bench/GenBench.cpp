/*
 * Times the generators' engine at breeding and morphing, and the bar graph that draws the morph.
 * Each benchmark gets its engine from engine(), which puts two seeded programs in the session's
 * slots and hands them over as parents. Breeding and morphing leave their results in the session's
 * Generated() store, not in a return value, so the checks after the loops read them there.
 */
#include "support/TestToolWindows.h"
#include "BenchSupport.h"
#include "support/TestApp.h"
#include "app/App.h"
#include "app/view/AppView.h"
#include "app/view/GeneratorsWiring.h"
#include "generators/GeneratorServices.h"
#include "model/RunState.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "edit/ParameterPaths.h"
#include "generators/GeneratorEngine.h"
#include "model/GeneratorResults.h"
#include "generators/view/GenBarGraph.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>
#include <random>

namespace {
std::shared_ptr<Program> RandomProgram(unsigned seed)
{
    // A fixed seed gives the same bytes in every run, so figures from different runs are for the
    // same parents.
    std::mt19937 rng(seed);
    auto p = std::make_shared<Program>();
    // The block has to be attached first: the loop below writes through Data().
    p->SetBlock(std::make_shared<Bytes>(256));
    // The remainder keeps each byte within 0 to 127; a draw of 200 becomes 72.
    for (auto& b : *p->Data())
        b = uint8_t(rng() % 128);
    return p;
}

// An engine with the services the editor ships, which it keeps while it lives.
struct Engine {
    // Declared before the engine, which is built from *links; members go in reverse order, so the
    // engine is destroyed before its services.
    std::shared_ptr<GeneratorServices> links = ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController());
    std::unique_ptr<GeneratorEngine> engine = std::make_unique<GeneratorEngine>(*links);
    GeneratorEngine* operator->() const { return engine.get(); }
    GeneratorEngine& operator*() const { return *engine; }
};

// An x4 engine as the start-up leaves it, with two parents in the bank memory.
Engine engine()
{
    // Fresh gives each run a new session, so the labels, controls and parents are set up again
    // here. The slots must be filled before SetMorphPrograms, which gets them dereferenced.
    WiredSession();
    StartValues::LoadLabels(TestApp().Session().Run());
    ParameterTable::BuildControls(TestApp().Session().Controls(), TestApp().Session().Instrument(), TestApp().Session().Run());
    TestApp().Session().SetSlot(0, 0, RandomProgram(1));
    TestApp().Session().SetSlot(0, 1, RandomProgram(2));
    Engine e;
    e->SetLayerFilter(0, true);
    e->SetMorphPrograms(*TestApp().Session().Slot(0, 0), *TestApp().Session().Slot(0, 1));
    return e;
}
}

// One press of a genetics function button: 128 children.
static void BM_BreedMix(benchmark::State& state)
{
    auto e = engine();
    for (auto _ : state) {
        // Cleared before every press, so that a child left by an earlier iteration cannot satisfy
        // the check below.
        TestApp().Session().Generated().BredChildren[127].reset();
        e->Breed(GeneratorFunctionCode::Mix, 0, 0, 0, 1);
    }
    const auto& kid = TestApp().Session().Generated().BredChildren[127];
    if (!kid || !kid->Data() || kid->Data()->size() != 256)
        state.SkipWithError("the breeding made no 128th child");
}
ZOR_BENCHMARK(BM_BreedMix);

// One change of the morpher's filters: 101 steps.
static void BM_Morph(benchmark::State& state)
{
    auto e = engine();
    for (auto _ : state) {
        // Both ends are cleared for the same reason: the check must see steps made by the last
        // call.
        TestApp().Session().Generated().Morphers[0].reset();
        TestApp().Session().Generated().Morphers[100].reset();
        e->MorphFunction();
    }
    // The steps lead somewhere: the last differs from the first.
    const auto& first = TestApp().Session().Generated().Morphers[0];
    const auto& end = TestApp().Session().Generated().Morphers[100];
    // The null tests come first because the last term compares the bytes themselves.
    if (!first || !end || !first->Data() || !end->Data() || *first->Data() == *end->Data())
        state.SkipWithError("the morph made no steps");
}
ZOR_BENCHMARK(BM_Morph);

// One move of the morpher's slider: the graph collected and drawn again.
static void BM_BarGraphStep(benchmark::State& state)
{
    auto e = engine();
    // One untimed morph gives the graph its steps to draw.
    e->MorphFunction();
    GenBarGraph graph(*e);
    graph.InitializeGraph(34, 10, 607, 130);
    QImage target(607, 130, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&target);
    int64_t step = 0;
    target.fill(Qt::black);
    for (auto _ : state) {
        graph.DrawStep(g, step);
        // Wraps from 100 back to 0, so the step stays within the 101 steps made.
        step = (step + 1) % 101;
    }
    // The image was filled black once before the loop, so either sample pixel in another colour
    // proves drawing; the error needs both still black.
    if (target.pixel(300, 65) == QColor(Qt::black).rgb() && target.pixel(100, 100) == QColor(Qt::black).rgb())
        state.SkipWithError("the bar graph drew nothing");
}
ZOR_BENCHMARK(BM_BarGraphStep);
