#pragma once
#include "support/RecordingViews.h"
#include "support/FreshSession.h"
#include "support/TestModels.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include "model/RunState.h"
#include "model/StartValues.h"
#include "edit/ParameterPaths.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include "midi/PlayState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edit/SentMidi.h"

// (Module state starts from its start values: the test main resets it before each test.)
// A fresh edit program, the x4 maxima, every mode off and recording views; MIDI
// output is captured into the same log as the views ("NRPN 23=50").
class ParamPathTest : public ::testing::Test {
protected:
    ParamPathTest() = default;
    // A fixture on another model makes its session with it, before anything is set on it.
    explicit ParamPathTest(std::shared_ptr<const InstrumentModel> model) { FreshSession(std::move(model)); }

    // The rest of the test on a fresh session made with another model, set up as above.
    void Restart(std::shared_ptr<const InstrumentModel> model)
    {
        TearDown();
        FreshSession(std::move(model));
        ParamPathTest::SetUp();
    }

    void SetUp() override
    {
        TestSession().NewEditProgram();
        TestSession().EditProgram()->SetBlock(std::make_shared<Bytes>(256, 0));
        for (int i = 0; i <= 110; ++i)
            if (const auto* row = TestModels::A4Row(i))
                TestSession().Run().ValueMaxima[static_cast<size_t>(i)] = row->Max;
        views.reset(); // its registration must go before the new one's
        views = std::make_unique<RecordingViews::Windows>();
        midi.Start([this](const std::string& nrpn) { views->log.push_back(nrpn); });
    }

    void TearDown() override
    {
        midi.Stop();
        views.reset();
    }

    static Bytes& Data() { return *TestSession().EditProgram()->Data(); }
    static int Byte(int index) { return Data()[static_cast<size_t>(index)]; }
    static void SetByte(int index, int value) { Data()[static_cast<size_t>(index)] = static_cast<uint8_t>(value); }

    // NRPN messages sent so far, as "NRPN number=value".
    std::vector<std::string> Sent() const { return RecordingViews::With(views->log, "NRPN "); }
    RecordingViews::Log& Log() { return views->log; }

    std::unique_ptr<RecordingViews::Windows> views;
    SentMidi midi;
};
