#include "support/TestToolWindows.h"
#include "edit/PanelFixture.h"
#include "model/EditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include "app/App.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "controls/view/ZeltLabel.h"
#include "model/EditViews.h"
#include "edit/view/EditorWindow.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "models/NrpnMap.h"
#include "models/DesktopParamTable.h"
#include "support/SimLoopback.h"

#include <QTimer>
#include <QtTest/QTest>
#include <gmock/gmock.h>
#include "models/DesktopModel.h"
#include "support/Child.h"

using ::testing::ElementsAre;

namespace {
// The shipped editor window and start-up wiring with the Desktop (0x25) selected, and the
// simulated instrument answering as a Desktop on the loopback.
class DesktopPaths : public PanelFixture {
protected:
    std::unique_ptr<SimLoopback> link;
    EditorWindow* window = nullptr;
    EditorWiring* wiring = nullptr;

    DesktopPaths() : PanelFixture(Wired(std::make_shared<DesktopModel>())) {}
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Edits take the model's path, as the wired session has it (the panel fixture records them).
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr);
        QObject::connect(&TestSession(), &EditSession::EditRequested, [](int source, int index, int kind, int nrpn, int value, bool flag) {
            TestSession().Instrument().Edit(TestSession(), source, index, kind, nrpn, value, flag);
        });
        TestSession().Setup().DumpSkip.Set(false);
        wiring = &CurrentWiring();
        // What the start-up does for the model byte: the Desktop's rows.
        ParameterTable::BuildControls(TestSession().Controls(), TestSession().Instrument(), TestSession().Run());
        link = std::make_unique<SimLoopback>(0x25);
        window = &wiring->Windows().Main();
        QCoreApplication::processEvents();
        Child<QTimer>(*window, "EditRequestTimer").stop();
        window->OnLineRepaintTimer()->stop();
        link->sim.Received.clear();
    }
    void TearDown() override
    {
        link.reset();
        PanelFixture::TearDown();
    }
    // The NRPN messages the instrument received, as "number=value".
    std::vector<std::string> NrpnsReceived() const
    {
        std::vector<std::string> out;
        int parts[4] = {};
        for (const Bytes& m : link->sim.Received) {
            if (m.size() != 3 || (m[0] & 0xF0) != 0xB0)
                continue;
            switch (m[1]) {
            case 99: parts[0] = m[2]; break;
            case 98: parts[1] = m[2]; break;
            case 6: parts[2] = m[2]; break;
            case 38:
                out.push_back(std::to_string(parts[0] * 128 + parts[1]) + "=" + std::to_string(parts[2] * 128 + m[2]));
                break;
            default: break;
            }
        }
        return out;
    }
    void Receive(int number, int value)
    {
        link->sim.SendNrpn(number, value);
        link->Deliver();
        // Until the receive timer has applied the queued pairs (its work flag goes back to 0).
        QTRY_COMPARE_WITH_TIMEOUT(TestLink().PendingWork(), 0, 20000);
    }
};
}

TEST_F(DesktopPaths, AKnobTurnedOnTheDesktopReachesItsOwnParameter)
{
    const uint8_t x4Destination = Byte(107);
    Receive(77, 2); // "Sequence 1 Dest" to "Osc 2 Freq"
    EXPECT_EQ(Byte(101), 2);
    EXPECT_EQ(Byte(107), x4Destination) << "not the x4's path";
    EXPECT_TRUE(wiring->Windows().Views().EditorSequencerPanel()->SeqC(0)->KeyMode());
    EXPECT_EQ(window->StatLab()->CaptionText(), "Rec. NRPN Index: 77 Val: 2");

    Receive(61, 40); // the third envelope's attack
    EXPECT_EQ(Byte(65), 40);
    EXPECT_EQ(TestSession().Controls()[65]->CurrentValue(), 40);
    EXPECT_TRUE(NrpnsReceived().empty()) << "nothing is echoed";
}

TEST_F(DesktopPaths, AnEnvelopeSyncEditOnThePanelReachesTheDesktopsThreeEnvelopes)
{
    auto& data = *TestSession().EditProgram()->Data();
    data[28] = 10;
    data[36] = 50;
    data[65] = 120;
    TestSession().SetSyncEnv(true);
    wiring->Windows().Views().EditorProgramPanel()->ParSetValue(28, 30, true, true); // the control passes its change on
    EXPECT_THAT(NrpnsReceived(), ElementsAre("23=30", "33=70", "61=127"));
    EXPECT_EQ(Byte(36), 70);
    EXPECT_EQ(Byte(65), 127);
    EXPECT_EQ(TestSession().Controls()[65]->CurrentValue(), 127);
}
