#pragma once
#include "edit/ProgramDisplay.h"
#include "support/TestModels.h"
#include "support/FreshSession.h"
#include "support/TestProgramHooks.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "model/EditViews.h"
#include "model/EditorViews.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "model/ParameterTable.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/EditorPrefs.h"
#include <gtest/gtest.h>
#include <memory>
#include "models/RerezA4Model.h"

// The x4's parameter controls 0..199 defined from the parameter table, the edit program
// holding a known pattern, and every hook of the editor cleared before and after.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() = default;
    // A fixture on another model makes its session with it, before its members and anything
    // set on the session.
    explicit PanelFixture(std::shared_ptr<const InstrumentModel> model) { FreshSession(std::move(model)); }

    void SetUp() override
    {
        ClearHooks();
        TestSession().SetQuiet(0);
        const auto& rows = TestModels::Rows(RerezA4Model());
        for (int i = 0; i < ParameterTable::ParamCount; ++i) {
            auto c = std::make_shared<ParameterControl>();
            const auto& r = rows[size_t(i)];
            if (r.Kind == ParameterTable::RowKind::Full)
                c->InitializeMe(i, r.Caption, r.Left, r.Top, r.Width, r.Height, r.Min, r.Max, r.CntType, r.Param,
                                r.LabWidth, r.Group);
            else if (r.Kind == ParameterTable::RowKind::Value)
                c->InitializePAR(i, r.Caption, r.Min, r.Max, r.Group);
            c->SetNrpn(r.Nrpn);
            TestSession().Controls()[size_t(i)] = c;
        }
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested, [this](int, int index, int, int, int value, bool) {
            sent.push_back({index, value});
        });
        TestSession().NewEditProgram();
        Bytes edit(256, 0);
        for (int i = 0; i < 256; ++i)
            edit[size_t(i)] = uint8_t((i * 7 + 3) % 128);
        TestSession().EditProgram()->SetData(edit);
        TestSession().Reception().SetCurrentBank(0);
        TestSession().Reception().SetCurrentProgram(0);
        // A program taken in shows on the panels, as the start-up connects it.
        ProgramDisplay::Follow(TestSession(), TestViews(), TestSession());
    }

    void TearDown() override
    {
        ClearHooks();
        for (auto& c : TestSession().Controls())
            c.reset();
    }

    static void ClearHooks()
    {
        TestViews().Reset();
        TestSession().SetSyncOsc(false);
        TestSession().SetSyncEnv(false);
        TestViews().SectionPopupIsUp = false;
        TestViews().TrackPopupIsUp = false;
        TestSession().Run().WoodPanels = false;
        // The preferences as start-up leaves them before the file is read.
        TestSession().Prefs().ControlPrefs.fill(0);
        TestSession().Prefs().ControlPrefs[0] = 1;
    }

    uint8_t Byte(int i) const { return (*TestSession().EditProgram()->Data())[size_t(i)]; }

    std::vector<std::pair<int, int>> sent; // (index, value) handed to the send path by controls
};
