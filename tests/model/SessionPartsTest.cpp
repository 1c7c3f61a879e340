#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "support/TestProgramHooks.h"
#include "support//TestMidiRoutes.h"
#include <gtest/gtest.h>
#include <vector>
#include "models/RerezA4Model.h"

namespace {
class NoWayOut final : public InstrumentOut, public MidiLayerLink {
public:
    void SendCC(int, int, int) override {}
    void SendSysex(const Bytes&) override {}
    void SendProgramChange(int, int, int) override {}
    bool OutputOpen() const override { return false; }
    MidiLinks::MidiSettings GetMidiSettings(EditSession&) override { return {}; }
    void SetMidiSettings(EditSession&, const MidiLinks::MidiSettings&) override {}
    int NoteVelocity() const override { return 100; }
    void SetNoteVelocity(int) override {}
};
}

// What lives as long as the session is the session's: a second session (as each test and
// each start gets) starts from the start values, whatever the first one holds.
TEST(SessionParts, EachSessionHoldsItsOwnControlsAndParts)
{
    NoWayOut out;
    EditSession first(out, out, TestHost(), TestServices(), std::make_shared<RerezA4Model>());
    StartValues::LoadLabels(first.Run());
    ParameterTable::BuildControls(first.Controls(), first.Instrument(), first.Run());
    ASSERT_NE(first.Control(0), nullptr);
    first.Control(0)->ValueChanging(99, "99");
    first.Run().LiveEdit = true;

    EditSession second(out, out, TestHost(), TestServices(), std::make_shared<RerezA4Model>());
    EXPECT_EQ(second.Control(0), nullptr) << "controls are built for a session, not shared";
    EXPECT_FALSE(second.Run().LiveEdit) << "the model layer's parts are the session's own";
    EXPECT_TRUE(first.Run().LiveEdit);
    EXPECT_EQ(first.Control(0)->CurrentValue(), 99);
    EXPECT_EQ(first.Control(-1), nullptr);
    EXPECT_EQ(first.Control(201), nullptr);
}

// A fresh edit program replaces the old object: whoever kept the old one (a send in flight, a
// bank slot it came from) keeps its bytes, and the views are told without being asked to show it.
TEST(SessionParts, NewEditProgramReplacesTheOldOneAndAnnouncesItUnshown)
{
    NoWayOut out;
    EditSession session(out, out, TestHost(), TestServices(), std::make_shared<RerezA4Model>());
    EXPECT_EQ(session.EditProgram(), nullptr);
    std::vector<bool> shown;
    QObject::connect(&session, &EditSession::ProgramChanged, [&shown](bool show) { shown.push_back(show); });

    session.TakeProgram(Bytes(256, 0x21));
    const std::shared_ptr<Program> old = session.EditProgram();
    session.NewEditProgram();

    ASSERT_NE(session.EditProgram(), nullptr);
    EXPECT_NE(session.EditProgram(), old);
    EXPECT_FALSE(session.EditProgram()->Data());
    EXPECT_EQ(*old->Data(), Bytes(256, 0x21));
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}
