// The editor as shipped: the real start-up and wiring, the main window driven as a user
// drives it, the instrument at the other end of a loopback MIDI port. Only the file dialog
// is a seam.
#include "app/AppFixture.h"
#include "model/EditSession.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "app/FileH.h"
#include "app/view/AppView.h"
#include "model/Module_GenSupport.h"
#include "model/ZeltVirCont.h"
#include "controls/view/ZeltLabel.h"
#include "edit/view/EditACon.h"
#include "edit/view/EditX.h"
#include "edit/view/FlashSQ.h"
#include "midi/MIDI_IO_Core.h"
#include "model/New_Fun_Module.h"
#include "model/TQ_Program.h"
#include "sequencer/SeqHooks.h"
#include "edit/view/MenuBarView.h"
#include "ui/view/SplitW.h"
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace {
Bytes factoryFile()
{
    Bytes out = toBytes(ZOR_FileL_Module::StartMarker);
    out.insert(out.end(), size_t(ZOR_FileL_Module::ThreeBankBytes), uint8_t(0x21));
    const Bytes e = toBytes(ZOR_FileL_Module::EndMarker), s4 = toBytes(ZOR_FileL_Module::StartMarkerX4),
                e4 = toBytes(ZOR_FileL_Module::EndMarkerX4);
    out.insert(out.end(), e.begin(), e.end());
    out.insert(out.end(), s4.begin(), s4.end());
    out.insert(out.end(), size_t(ZOR_FileL_Module::BankBytes), uint8_t(0x22));
    out.insert(out.end(), e4.begin(), e4.end());
    return out;
}

Bytes nrpn(int number, int value)
{
    return {0xB0, 0x63, uint8_t(number >> 7), 0xB0, 0x62, uint8_t(number & 0x7F),
            0xB0, 0x06, uint8_t(value >> 7),  0xB0, 0x26, uint8_t(value & 0x7F)};
}

// Picks the entry of the next pop-up menu that opens, by the keyboard as a user would.
void pickFromNextMenu(int downs, int triesLeft = 500)
{
    QTimer::singleShot(10, [downs, triesLeft] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                pickFromNextMenu(downs, triesLeft - 1);
            return;
        }
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

int indexOf(const std::string& caption)
{
    const auto& rows = New_Fun_Module::ParamTable(0x29);
    for (int i = 0; i < New_Fun_Module::ParamCount; ++i)
        if (rows[size_t(i)].Caption == caption)
            return i;
    return -1;
}
}

class ShippedEditor : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    Bytes factory = factoryFile();
    std::string dialogPath;
    EditX* window = nullptr;
    QWidget* splash = nullptr;

    void SetUp() override
    {
        AppFiles::SetUp();
        rig = std::make_unique<miditest::LoopbackRig>();
        write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
        // Seams: the bundle's initial program and factory banks (read by the start-up), then the
        // message boxes and the file dialog.
        ProgramFixtures::installInitialProgram();
        ZOR_FileL_Module::FactoryBanks = [this]() -> const Bytes& { return factory; };
        splash = AppView::Start();
        Program_Hooks::ShowMessage = [this](const std::string& t) { messages.push_back(t); };
        Program_Hooks::AskYesNo = [](const std::string&) { return false; };
        FileH::DialogHook = [this](bool, const std::string&, const TQ_FileType*, const std::string&) {
            return std::optional<std::string>(dialogPath);
        };
        splash->close(); // the splash window would open the main window after its ticks
        window = EditX::Instance();
        window->ShowAndActivate();
        QCoreApplication::processEvents();
        rig->timeline->clear();
    }
    void TearDown() override
    {
        if (SplitW::Exists())
            delete SplitW::Instance();
        if (FlashSQ::Exists())
            FlashSQ::Instance()->hide();
        delete window;
        rig.reset();
        Program_Hooks::InitialProgramKB = nullptr;
        AppFiles::TearDown();
    }
    bool received(const Bytes& message) const
    {
        Bytes all;
        for (const Bytes& p : rig->Received())
            all.insert(all.end(), p.begin(), p.end());
        return std::search(all.begin(), all.end(), message.begin(), message.end()) != all.end();
    }
    // A left click on a control of the main window's program panel, near its top.
    void clickControl(int index)
    {
        const ZeltVirCont& c = *Module_GenSupport::ParV[size_t(index)];
        QTest::mouseClick(window->EA(), Qt::LeftButton, {}, QPoint(c.Left + c.Width / 2, c.Top + 5));
    }
    std::string status() const { return window->StatLab()->xCaption; }
};

TEST_F(ShippedEditor, AListControlOpensItsMenuAndTheChosenEntryGoesToTheInstrument)
{
    const int glide = indexOf("Glide Mode");
    ASSERT_GE(glide, 0);
    const int nrpnNumber = Module_GenSupport::ParV[size_t(glide)]->NRPN;
    pickFromNextMenu(2); // the second entry: value 1
    clickControl(glide);
    EXPECT_EQ(Module_GenSupport::ParV[size_t(glide)]->xValue, 1);
    EXPECT_TRUE(received(nrpn(nrpnNumber, 1)));
    EXPECT_EQ(status(), "Trn NRPN Index: " + std::to_string(nrpnNumber) + " Val: 1");
}

TEST_F(ShippedEditor, TheStatusLineShowsAReceivedParameter)
{
    rig->peerOut->Send(nrpn(20, 33));
    rig->Deliver();
    QTest::qWait(40); // the 10 ms receive timer applies the queued pair
    EXPECT_EQ(status(), "Rec. NRPN Index: 20 Val: 33");
}

TEST_F(ShippedEditor, SaveThenLoadSingleProgramRoundTripsTheEditProgram)
{
    dialogPath = appDir + "mine.m_p";
    const Bytes original = ProgramFixtures::sampleData(7, "Round Trip", 3);
    *EditSession::Current().EditProgram()->Data = original;
    window->MenuView()->action("ProgramSaveSingleProgram")->trigger();
    ASSERT_TRUE(exists(dialogPath));
    EXPECT_EQ(read(dialogPath).size(), 298u);

    *EditSession::Current().EditProgram()->Data = Bytes(256, 0);
    rig->timeline->clear();
    window->MenuView()->action("ProgramLoadSingleProgram")->trigger();
    EXPECT_EQ(*EditSession::Current().EditProgram()->Data, original);
    // The instrument's edit buffer gets it too.
    const std::string file = read(dialogPath);
    EXPECT_EQ(file[3], 0x03); // an edit-buffer dump
    EXPECT_TRUE(received(Bytes(file.begin(), file.end())));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShippedEditor, EachTrackPopupShowsTheWholePanel)
{
    struct Row {
        int w, h, y;
    };
    const Row rows[4] = {{802, 165, 1}, {612, 165, 166}, {612, 165, 331}, {612, 165, 496}};
    for (int track = 1; track <= 4; ++track) {
        SeqHooks::Display_FlashSQKB();
        SeqHooks::FlashSQ_ShowMe(track);
        QCoreApplication::processEvents();
        FlashSQ* pop = FlashSQ::Instance();
        const Row& r = rows[track - 1];
        EXPECT_EQ(pop->size(), QSize(r.w, r.h)) << track;
        EXPECT_EQ(pop->SQ()->size(), QSize(1150, 670)) << track;
        EXPECT_EQ(pop->SQ()->pos(), QPoint(-7, -r.y)) << track;
        // The track's steps are painted: the pop-up's own fill shows almost nowhere.
        const QImage shot = pop->grab().toImage();
        int fill = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                fill += shot.pixelColor(x, y) == QColor(0, 0, 47);
        EXPECT_LT(fill, shot.width() * shot.height() / 10) << track;
    }
}

TEST_F(ShippedEditor, TheModelKeepsItsCheckMarkWhenChosen)
{
    QAction* model = window->MenuView()->action("ModelRereza4");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->isChecked());
    model->trigger();
    EXPECT_TRUE(model->isChecked());
    model->trigger();
    EXPECT_TRUE(model->isChecked());
}

TEST_F(ShippedEditor, ThePlayNoteControlOpensTheNotePickerAndAPickSetsTheNote)
{
    const int note = 96; // "Play Note": the one control of caption kind 111
    ASSERT_EQ(Module_GenSupport::ParV[size_t(note)]->Param, 111);
    clickControl(note);
    ASSERT_TRUE(SplitW::Exists());
    SplitW* picker = SplitW::Instance();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->width(), 676);
    EXPECT_EQ(Declaration_Module::Win_split, 1);
    // C5 (key 60): octave 5 starts at 315; the C's column 320 in the white rows.
    QTest::mouseClick(picker->Piano_C(), Qt::LeftButton, {}, QPoint(320, 40));
    EXPECT_EQ(Module_GenSupport::ParV[96]->xValue, 60);
    EXPECT_TRUE(received(nrpn(111, 60)));
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_TRUE(received(Bytes{uint8_t(0xB0 + ch), 123, 0})) << ch;
    EXPECT_TRUE(picker->isVisible());
    // The same key again closes it.
    QTest::mouseClick(picker->Piano_C(), Qt::LeftButton, {}, QPoint(321, 40));
    EXPECT_EQ(Declaration_Module::Win_split, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SplitW::Exists());
}
