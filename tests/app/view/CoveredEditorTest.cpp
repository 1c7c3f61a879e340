#include "support/TestToolWindows.h"
#include "app/AppFixture.h"
#include "app/view/AppView.h"
#include "app/view/ShippedEditorSteps.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowToolBar.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ToolBarButtonView.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/TestBankWindows.h"
#include "support/SimLoopback.h"
#include "support/TestSession.h"
#include "support/Child.h"
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <algorithm>

// A knob turned on the instrument while the bank window hides the editor: the editor shows
// the turned value when it comes back, from the edit buffer it asks for on its return.
namespace {
using namespace ShippedEditorSteps;

class CoveredEditor : public AppFiles {
protected:
    void SetUp() override
    {
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        sim = std::make_unique<SimLoopback>(0x29, false);
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nSim a4 out\n\nSim a4 in\noff\non\noff\noff\n");
        first = StartWiredEditor();
        ASSERT_TRUE(first);
        editor = OpenEditor(first.data());
        ASSERT_TRUE(editor);
        sim->Deliver();
    }
    void TearDown() override
    {
        CloseWindows(first.data());
        sim.reset();
        AppFiles::TearDown();
    }

    std::unique_ptr<SimLoopback> sim;
    QPointer<QWidget> first;
    EditorWindow* editor = nullptr;
};
} // namespace

TEST_F(CoveredEditor, AKnobTurnedOnTheInstrumentMeanwhileShowsWhenTheEditorComesBack)
{
    int number = 0;
    while (SimInstrument::ParameterIndexOfNrpn(number) < 0)
        ++number;
    const int index = SimInstrument::ParameterIndexOfNrpn(number);
    ParameterControl* control = TestSession().Control(index);
    ASSERT_TRUE(control);
    const int turned = control->CurrentValue() == 70 ? 71 : 70;

    QTest::mouseClick(&Child<CommandButton>(*editor, "TBarBank"), Qt::LeftButton, {}, QPoint(10, 8));
    BankWindow* banks = ShippedBanks().Bank.Window();
    ASSERT_TRUE(banks);
    ASSERT_TRUE(banks->isVisible());

    sim->sim.SendNrpn(number, turned);
    sim->Deliver();
    EXPECT_EQ(control->CurrentValue(), turned);

    // EDIT on the bank window's tool bar; the editor, active again, asks for the edit buffer.
    auto* bar = dynamic_cast<BankWindowToolBar*>(banks->ToolBarC());
    ASSERT_TRUE(bar);
    QTest::mouseClick(&Child<ToolBarButtonView>(*bar, "But_Edit"), Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_TRUE(editor->isVisible());
    // Another value changed on the instrument without a message: only its dump brings it.
    const int other = index == 22 ? 23 : 22;
    const int quiet = TestSession().Control(other)->CurrentValue() == 5 ? 6 : 5;
    sim->sim.EditBuffer[size_t(other)] = uint8_t(quiet);
    const size_t sent = sim->packets.size();
    editor->EventActivate();
    editor->RequestEditBuffer();
    const Bytes request = {0xF0, 0x01, 0x29, 0x06, 0xF7};
    ASSERT_NE(std::find(sim->packets.begin() + long(sent), sim->packets.end(), request), sim->packets.end());
    sim->Deliver();

    EXPECT_EQ(TestSession().Control(other)->CurrentValue(), quiet) << "the edit buffer's dump arrived";
    EXPECT_EQ(control->CurrentValue(), turned) << "the instrument's edit buffer holds the turned value";
    EXPECT_EQ(TestSession().EditProgram()->GetData()[size_t(index)], turned);
}
