// The editor as shipped: the real start-up and wiring, the main window driven as a user
// drives it, the instrument at the other end of a loopback MIDI port. Only the file dialog
// is a seam.
#include "app/AppFixture.h"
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
#include "app/App.h"
#include "app/view/Wire_BankWindow.h"
#include "edit/EditorCommand.h"
#include "edit/ModuleNew.h"
#include "library/view/SNAP.h"
#include "library/Library_Class.h"
#include "midi/new_sup_module.h"
#include "generators/view/AddToWin.h"
#include "generators/view/GenFilters_cont.h"
#include "generators/view/SndGen.h"
#include "controls/view/ZeltBut.h"
#include "model/Migration_Module.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <set>
#include <typeinfo>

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

// A window's class, also for windows without their own meta-object.
std::string classOf(const QWidget* w)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    const std::string text = status == 0 && name ? name : typeid(*w).name();
    std::free(name);
    return text;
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

    // Opens every tool window, quits through File > Quit > Yes and ends the process: exit code 0
    // and "the run ended" when the event loop ended with every window closed and the files
    // written once; otherwise what went wrong, one line each.
    [[noreturn]] void quitWithEveryToolWindowOpen()
    {
        std::vector<std::string> faults;
        int questions = 0;
        Program_Hooks::AskYesNo = [&](const std::string& q) {
            questions += q == "Are you sure you want to exit?";
            return true;
        };
        // Each save at quit is counted on its way to the shipped one.
        std::map<std::string, int> saves;
        App& app = App::Instance();
        for (auto* hook : {&app.Services.PreSave_Lib, &app.Services.PreSave_PHANTOM, &app.Services.PreSave_Generators}) {
            const std::string name = hook == &app.Services.PreSave_Lib ? "library"
                                     : hook == &app.Services.PreSave_PHANTOM ? "phantom" : "generators";
            if (!*hook)
                faults.push_back("no save hook for the " + name);
            *hook = [&saves, name, shipped = *hook] {
                ++saves[name];
                if (shipped)
                    shipped();
            };
        }
        openEveryToolWindow();
        if (::testing::Test::HasFailure())
            faults.push_back("not every tool window opened");

        // File > Quit > Yes: the event loop ends by itself.
        QTimer::singleShot(0, window->MenuView()->action("FileQuit"), &QAction::trigger);
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
        if (QApplication::exec() != 0)
            faults.push_back("the event loop did not end");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                faults.push_back(classOf(w) + " is still on screen");

        // The files were written, once.
        if (questions != 1)
            faults.push_back("asked " + std::to_string(questions) + " times");
        for (const char* file : {"library", "phantom", "generators"})
            if (saves[file] != 1)
                faults.push_back(std::string(file) + " saved " + std::to_string(saves[file]) + " times");
        if (read(configDir + "Rerez A4/dunmere_x4.dat").size() != 131124u)
            faults.push_back("no whole-data file");
        for (const std::string& file : {configDir + "Rerez A4/varnholdlib.ini", appDir + "tarnwick.ini"})
            if (!exists(file))
                faults.push_back("no " + file);
        for (const std::string& m : messages)
            faults.push_back("message: " + m);
        for (const std::string& f : faults)
            std::fprintf(stderr, "%s\n", f.c_str());
        std::fprintf(stderr, "%s\n", faults.empty() ? "the run ended" : "the quit failed");
        std::fflush(stderr);
        std::_Exit(faults.empty() ? 0 : 1);
    }

    // Every window the user can open beside the main window without a modal dialog in the way,
    // from the menus, the tool bar and the panels; the snapshot window is opened and then hidden
    // by its close box.
    void openEveryToolWindow()
    {
        for (const char* item : {"m_File_ProgramBanks", "FilePreferences", "meuMIDISet", "OptionsProgramGenetics",
                                 "OptionsVPiano", "SnapShotViewSnapShots"}) {
            QAction* a = window->MenuView()->action(item);
            ASSERT_TRUE(a) << item;
            a->trigger();
            QCoreApplication::processEvents();
        }
        for (int code : {int(EditorCommand::SeqTemplates), int(EditorCommand::XYPad), int(EditorCommand::SeqFunTrack1),
                         int(EditorCommand::EditTrack1)})
            ModuleNew::SendCommandMessage(0, code, 0, 0);
        clickControl(96); // "Play Note": the note picker
        SeqHooks::Display_FlashSQKB();
        SeqHooks::FlashSQ_ShowMe(2);
        ASSERT_TRUE(Wire_BankWindowView::MenuBar(0));
        QAction* receive = Wire_BankWindowView::MenuBar(0)->action("m_MIDI_Receive_Banks", 3);
        ASSERT_TRUE(receive);
        receive->trigger(); // the bank receive window, from the bank window's MIDI menu
        QCoreApplication::processEvents();
        ASSERT_TRUE(SNAP::Existing());
        SNAP::Existing()->close();
        ASSERT_FALSE(SNAP::Existing()->isVisible());

        std::set<std::string> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                open.insert(classOf(w));
        for (const char* shown : {"EditX", "P_BANK", "PrefWin", "MIDI_IOWindow", "SndGen", "VPianoView", "SeqlibWin",
                                  "MousePad", "SeqFunView", "SeqEditView", "SplitW", "FlashSQ", "M_RECWindow"})
            EXPECT_TRUE(open.count(shown)) << shown << " is not open";
    }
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
    *Declaration_Module::EVL_EDIT->Data = original;
    window->MenuView()->action("ProgramSaveSingleProgram")->trigger();
    ASSERT_TRUE(exists(dialogPath));
    EXPECT_EQ(read(dialogPath).size(), 298u);

    *Declaration_Module::EVL_EDIT->Data = Bytes(256, 0);
    rig->timeline->clear();
    window->MenuView()->action("ProgramLoadSingleProgram")->trigger();
    EXPECT_EQ(*Declaration_Module::EVL_EDIT->Data, original);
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

// The application's event loop ends only once in a process, so the quit runs in a child
// process of its own, which reports by its exit code.
TEST_F(ShippedEditor, QuitWithEveryToolWindowOpenEndsTheRunAndWritesTheFilesOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitWithEveryToolWindowOpen(), ::testing::ExitedWithCode(0), "the run ended");
}

// Genetics > "Add to Lib" > a name and a category > OK: one program more in that category,
// under the typed name; the copy buffer is the user's and stays as it was.
TEST_F(ShippedEditor, TheAddToLibraryDialogAddsTheEditProgramToTheChosenCategory)
{
    Library_Class& lib = *new_sup_module::PLIB;
    *Declaration_Module::EVL_EDIT->Data = ProgramFixtures::sampleData(21, "Edit Pad", 2);
    lib.copy_Add_OneProgram(*Declaration_Module::ZID_PROG[0][9], true); // something the user copied
    const Bytes copied = *lib.COPY[0].Data;
    const int64_t before = lib.getCatSize(5), elsewhere = lib.getCatSize(2);

    window->MenuView()->action("OptionsProgramGenetics")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(SndGen::Existing());
    GenFilters_cont* filters = nullptr;
    for (GenFilters_cont* f : SndGen::Existing()->findChildren<GenFilters_cont*>())
        if (f->isVisible())
            filters = f;
    ASSERT_TRUE(filters);
    QTest::mouseClick(filters->BUT_ADD(), Qt::LeftButton, {}, QPoint(20, 9));
    AddToWin* dialog = AddToWin::Existing();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->EText()->text(), "Edit Pad");
    dialog->EText()->setText("Night Choir");
    pickFromNextMenu(6); // the sixth entry: category 5
    QTest::mouseClick(dialog->Categ(), Qt::LeftButton);
    EXPECT_EQ(dialog->categX, 5);
    QTest::mouseClick(dialog->PushButton2(), Qt::LeftButton);

    ASSERT_EQ(lib.getCatSize(5), before + 1);
    EXPECT_EQ(lib.getCatSize(2), elsewhere);
    TQ_Program added;
    added.SetData(lib.getItem(before, 5));
    EXPECT_EQ(added.trimName(), "Night Choir");
    EXPECT_EQ(added.Cat(), 5);
    Bytes expected = ProgramFixtures::sampleData(21, "Night Choir", 5);
    EXPECT_EQ(added.GetData(), expected);
    EXPECT_EQ(lib.COPY_COUNT, 1);
    EXPECT_EQ(*lib.COPY[0].Data, copied);
}


// Once the user confirmed the quit, every window agrees to close when the framework asks it, in
// whatever order it asks: one that refuses stops the quit with the windows after it still open.
TEST_F(ShippedEditor, OnceTheQuitIsConfirmedEveryWindowAgreesToClose)
{
    openEveryToolWindow();
    Program_Hooks::AskYesNo = [](const std::string&) { return true; };
    ASSERT_FALSE(Migration_Module::QuitApp());
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() && (w->isVisible() || w == SNAP::Existing()))
            windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && w->windowHandle())
            EXPECT_TRUE(w->windowHandle()->close()) << classOf(w);
}
