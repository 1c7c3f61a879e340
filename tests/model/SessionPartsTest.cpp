#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "support/TestProgramHooks.h"
#include "support//TestMidiRoutes.h"
#include <gtest/gtest.h>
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
};
}

// What lives as long as the session is the session's: a second session (as each test and
// each start gets) starts from the start values, whatever the first one holds.
TEST(SessionParts, EachSessionHoldsItsOwnControlsAndParts)
{
    NoWayOut out;
    EditSession first(out, out, TestHost(), TestServices(), std::make_shared<RerezA4Model>());
    StartValues::LoadLabels(first);
    ParameterTable::ConstructTq(first);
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
