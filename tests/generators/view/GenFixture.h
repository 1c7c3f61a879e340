#pragma once
#include "models/RerezA4Model.h"
#include "support/TestToolWindows.h"
#include "support/FreshSession.h"
#include "model/RunState.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "app/view/AppView.h"
#include "support/ModuleState.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "edit/ParameterPaths.h"
#include "generators/GenRandom.h"
#include "generators/GeneratorEngine.h"
#include "app/view/GeneratorsWiring.h"
#include "generators/GeneratorServices.h"
#include "support/TestApp.h"
#include "model/ParameterTable.h"
#include "model/LibrarySink.h"
#include "model/Program.h"

#include <gtest/gtest.h>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// A random source that answers from a script (then lo) and records every draw.
struct ScriptedRandom {
    struct Log {
        std::vector<std::pair<int64_t, int64_t>> draws; // (lo, hi) of each draw
        std::deque<int64_t> answers;                    // next results; empty: lo
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();

    std::function<std::unique_ptr<GenRandom>()> Factory() const
    {
        struct R : GenRandom {
            std::shared_ptr<Log> log;
            int64_t Draw(int64_t lo, int64_t hi) override
            {
                log->draws.emplace_back(lo, hi);
                if (log->answers.empty())
                    return lo;
                const int64_t v = log->answers.front();
                log->answers.pop_front();
                return v;
            }
        };
        return [l = log] {
            auto r = std::make_unique<R>();
            r->log = l;
            return r;
        };
    }
};

// The x4 editor as the start-up leaves it for the generators: the parameter table built, the
// shipped wiring run, and the generator services the editor ships at hand.
class GenTest : public ::testing::Test {
protected:
    void SetUp() override { StartOn(std::make_shared<RerezA4Model>()); }
    // A fresh session on model, wired as the editor's, started as the start-up starts it.
    void StartOn(std::shared_ptr<const InstrumentModel> model)
    {
        WiredSession(std::move(model));
        ModuleState::ResetAll();
        StartValues::LoadLabels(TestSession().Run());
        ParameterTable::BuildControls(TestSession().Controls(), TestSession().Instrument(), TestSession().Run());
        wiring = &CurrentWiring(); // the shipped start-up wiring
        shipped = ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController());
        TestHooks().Over().ShowMessage_ = nullptr;
        TestHooks().Over().AskYesNo_ = nullptr;
    }
    void TearDown() override
    {
        for (int b = 0; b <= EditSession::BankBound; ++b)
            TestSession().ClearBank(b);
        ModuleState::ResetAll();
    }
    // The rest of the test on a fresh session made with another model, started as above.
    void Restart(std::shared_ptr<const InstrumentModel> model)
    {
        TearDown();
        StartOn(std::move(model));
    }

    std::unique_ptr<GeneratorEngine> NewEngine() { return NewEngine(*shipped); }
    static std::unique_ptr<GeneratorEngine> NewEngine(GeneratorServices& links)
    {
        auto e = std::make_unique<GeneratorEngine>(links);
        return e;
    }

    // A program of 256 bytes, all `fill`, in a bank-memory slot.
    static std::shared_ptr<Program> program(uint8_t fill)
    {
        auto p = std::make_shared<Program>();
        p->SetBlock(std::make_shared<Bytes>(256, fill));
        return p;
    }
    static const std::shared_ptr<Program>& slot(int bank, int prog) { return TestSession().Slot(bank, prog); }

    // Made on each started session: a session's services go with it.
    std::shared_ptr<GeneratorServices> shipped;
    EditorWiring* wiring = nullptr;

    static uint8_t Kid(int i, int byte) { return (*TestSession().Generated().BredChildren[size_t(i)]->Data())[size_t(byte)]; }
    static uint8_t step(int i, int byte) { return (*TestSession().Generated().Morphers[size_t(i)]->Data())[size_t(byte)]; }
};
