#include "models/DesktopModel.h"
#include "models/KeyboardModel.h"
#include "models/RerezA4Model.h"
#include "support/TestSession.h"
#include "support/FreshSession.h"

#include "midi/InstrumentGlobals.h"
#include "model/ParameterTable.h"
#include "models/RerezA4Globals.h"
#include "models/VirirGlobals.h"
#include "models/NrpnMap.h"
#include "midi/ProgramReceive.h"
#include "model/EditSession.h"

#include <gtest/gtest.h>
#include <stdexcept>

// The session made as the application makes it serves the Rerez a4, and never goes
// without a model.
TEST(InstrumentModels, TheStartUpSessionServesTheRerezA4)
{
    EXPECT_EQ(TestSession().Model(), 0x29);
    EXPECT_STREQ(TestSession().Profile().Folder, "Rerez A4");
    EXPECT_EQ(ProgramReceive::BankCount(TestSession().Profile()), 3);
    EditSession* const before = &TestSession();
    EXPECT_THROW(TestApp().NewSession(nullptr), std::invalid_argument);
    EXPECT_EQ(&TestSession(), before) << "a refused session leaves the one there was";
    EXPECT_EQ(TestSession().Model(), 0x29);
}

// Each object carries its own tables: a model handed another's would read received NRPNs,
// globals and banks wrongly.
TEST(InstrumentModels, EachModelCarriesItsOwnTables)
{
    struct Case {
        std::shared_ptr<const InstrumentModel> model;
        int byte;
        int64_t globalLast;
        const NrpnMap::Map* map;
        const GlobalRoutines* globals;
        int lastBank;
        bool pairs28; // the Desktop carries no parameter on NRPN 28
    };
    const Case cases[] = {
        {std::make_shared<RerezA4Model>(), 0x29, 414, &NrpnMap::KeyboardNumbers, &RerezA4Globals::Routines, 3, true},
        {std::make_shared<KeyboardModel>(), 0x27, 410, &NrpnMap::KeyboardNumbers, &VirirGlobals::Keyboard, 2, true},
        {std::make_shared<DesktopModel>(), 0x25, 406, &NrpnMap::DesktopNumbers, &VirirGlobals::Desktop, 2, false},
    };
    for (const Case& c : cases) {
        FreshSession(c.model);
        EXPECT_EQ(TestSession().Model(), c.byte);
        EXPECT_EQ(TestSession().Instrument().GlobalNrpnFirst(), 384) << c.byte;
        EXPECT_EQ(TestSession().Instrument().GlobalNrpnLast(), c.globalLast) << c.byte;
        EXPECT_EQ(&TestSession().Instrument().Nrpns(), c.map) << c.byte;
        EXPECT_EQ(TestSession().Instrument().PairsNrpn(28), c.pairs28) << c.byte;
        EXPECT_EQ(TestSession().Instrument().Globals(), c.globals) << c.byte;
        EXPECT_EQ(ProgramReceive::BankCount(TestSession().Profile()), c.lastBank) << c.byte;
        // Every model brings its sequencer knobs; the trigger's range is the model's own.
        const ParameterTable::ParamRow* knobs = TestSession().Instrument().SequencerKnobs();
        ASSERT_NE(knobs, nullptr) << c.byte;
        EXPECT_EQ(knobs[6].Max, c.model->Profile().TriggerMax) << c.byte;
    }
}
