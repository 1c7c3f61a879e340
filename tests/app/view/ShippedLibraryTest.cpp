// The library, the banks, the Phantom banks and the snapshots as the shipped editor gives them
// to a user: the real start-up and wiring, windows opened from the menus, clicks, menus and
// drags as the window system delivers them, the instrument at the end of a loopback port.
#include "model/LibrarySink.h"
#include "support/TestToolWindows.h"
#include "support/TestBankWindows.h"
#include "app/AppFixture.h"
#include "support/TestFileDialogs.h"
#include "support/TestLibraryHooks.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "app/view/BankWindowWiring.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/BankWindowToolBar.h"
#include "banks/view/ProgramSearchCombo.h"
#include "banks/view/WriteSpoolWindow.h"
#include "banks/view/WritePhantomContainer.h"
#include "banks/view/WriteProgContainer.h"
#include "banks/view/WriteDialog.h"
#include "controls/view/ArrowButton.h"
#include "controls/view/LedCheck.h"
#include "controls/view/ToolBarButtonView.h"
#include "controls/view/BankNameList.h"
#include "controls/view/SkinnedList.h"
#include "edit/EditorCommands.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/MenuBarView.h"
#include "edit/view/RenameWindow.h"
#include "generators/view/GeneratorsWindow.h"
#include "generators/view/GeneticsPanel.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ProgramGridView.h"
#include "controls/view/OffspringList.h"
#include "library/ProgramLibrary.h"
#include "library/PhantomCollection.h"
#include <algorithm>
#include <random>
#include "library/ProgramDrag.h"
#include "library/SnapshotList.h"
#include "library/view/LibraryPanel.h"
#include "library/view/LibraryList.h"
#include "library/view/PhantomListView.h"
#include "library/view/PhantomPanel.h"
#include "library/view/SnapshotWindow.h"
#include "midi/ProgramReceive.h"
#include "midi/EditBufferRequests.h"
#include "app/App.h"
#include "model/GeneratorResults.h"
#include "model/SysexFormat.h"
#include "model/Program.h"
#include "model/view/BundlePictures.h"
#include "support/Child.h"
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <functional>
#include <memory>

using ProgramFixtures::SampleData;

namespace {
Bytes FactoryFile()
{
    Bytes out = ToBytes(DataFiles::StartMarker);
    out.insert(out.end(), size_t(DataFiles::ThreeBankBytes), uint8_t(0x21));
    const Bytes e = ToBytes(DataFiles::EndMarker), s4 = ToBytes(DataFiles::BankDStartMarker),
                e4 = ToBytes(DataFiles::BankDEndMarker);
    out.insert(out.end(), e.begin(), e.end());
    out.insert(out.end(), s4.begin(), s4.end());
    out.insert(out.end(), size_t(DataFiles::BankBytes), uint8_t(0x22));
    out.insert(out.end(), e4.begin(), e4.end());
    return out;
}

std::string SlotName(int bank, int slot) { return std::string(1, char('A' + bank)) + "-" + std::to_string(slot); }

// Chooses, in the next pop-up menu that opens, the first entry whose text starts with prefix
// (Escape when there is none), as a user does with the keyboard; the entries' texts land in seen.
void ChooseInNextMenu(const QString& prefix, std::shared_ptr<QStringList> seen = nullptr, int triesLeft = 500)
{
    QTimer::singleShot(10, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                ChooseInNextMenu(prefix, seen, triesLeft - 1);
            return;
        }
        QAction* pick = nullptr;
        for (QAction* a : menu->actions()) {
            if (seen && !a->isSeparator())
                seen->append(a->text());
            if (!pick && !a->isSeparator() && a->text().startsWith(prefix))
                pick = a;
        }
        if (pick) {
            menu->setActiveAction(pick);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
}

// The write spool window, once it opens: its two lines, then OK (or Cancel).
struct SpoolSeen {
    QString line1, line2;
    bool opened = false;
};
std::shared_ptr<SpoolSeen> AnswerNextSpool(bool ok)
{
    auto seen = std::make_shared<SpoolSeen>();
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, seen, ok] {
        WriteSpoolWindow* s = ShownWriteSpool();
        if (!s)
            return;
        t->stop();
        t->deleteLater();
        seen->opened = true;
        seen->line1 = Child<QLabel>(*s, "LabelA").text();
        seen->line2 = Child<QLabel>(*s, "LabelB").text();
        (ok ? s->PushOK() : &Child<QPushButton>(*s, "PushCAN"))->click();
    });
    t->start();
    return seen;
}

// A drag started with the mouse on a list: press on a row, then move the pointer away.
// The platform here ends every drag at once, so what the drag carried is read back from it.
struct DragSeen {
    QString text;
    QImage picture;
    bool started = false;
};
DragSeen DragOut(QAbstractItemView* list, int row)
{
    QWidget* port = list->viewport();
    list->scrollTo(list->model()->index(row, 0));
    const QRect r = list->visualRect(list->model()->index(row, 0));
    const QPoint at = r.center();
    for (QDrag* old : list->findChildren<QDrag*>())
        delete old;
    QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    for (int step = 1; step <= 4; ++step) {
        const QPoint to = at + QPoint(0, step * QApplication::startDragDistance());
        QMouseEvent move(QEvent::MouseMove, to, port->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &release);
    DragSeen seen;
    if (QDrag* d = list->findChild<QDrag*>()) {
        seen.started = true;
        seen.text = d->mimeData() ? d->mimeData()->text() : QString();
        seen.picture = d->pixmap().toImage();
        delete d;
    }
    return seen;
}

// Drags text over a row of a list and drops it there, as the window system delivers a drop.
void DropOn(QAbstractItemView* list, int row, const QString& text)
{
    QMimeData data;
    data.setText(text);
    list->scrollTo(list->model()->index(row, 0));
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &drop);
}

// Counts the pixels of a picture near a colour.
int PixelsNear(const QImage& picture, QColor colour)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                 && std::abs(c.blue() - colour.blue()) < 40;
        }
    return n;
}
}

class ShippedLibrary : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    EditorWindow* window = nullptr;
    EditorWiring* wiring = nullptr;
    std::vector<std::string> asked;

    void SetUp() override
    {
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        ProgramFixtures::GiveFactoryBanks(FactoryFile());
        AppFiles::SetUp();
        rig = std::make_unique<miditest::LoopbackRig>();
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
        QWidget* splash = StartWiredEditor();
        wiring = &CurrentWiring();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskYesNo_ = [this](const std::string& q) {
            asked.push_back(q);
            return true;
        };
        splash->close(); // the splash window would open the main window after its ticks
        window = &wiring->Windows().Main();
        window->ShowAndActivate();
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p)
                TestSession().Slot(size_t(b), size_t(p))->SetData(SampleData(unsigned(b * 128 + p + 1), SlotName(b, p), p % 7));
        QCoreApplication::processEvents();
        rig->timeline->clear();
    }
    void TearDown() override
    {
        if (ProgramSearchWindow* s = ShippedBanks().Search.Window())
            delete s;
        if (WriteDialog* w = ShippedBanks().Write.Window())
            delete w;
        ShippedTools().Snapshots.Delete();
        delete ShippedTools().Generators.Window();
        delete ShippedBanks().Bank.Window();
        rig.reset();
        AppFiles::TearDown();
    }

    void Menu(const char* name) { Child<MenuBarView>(*window, "MenuView").ActionNamed(name)->trigger(); }
    BankWindow* bankWindow(const char* menuItem)
    {
        Menu(menuItem);
        QCoreApplication::processEvents();
        BankWindow* w = ShippedBanks().Bank.Window();
        return w && w->isVisible() ? w : nullptr;
    }
    ProgramLibrary& Lib() { return TestApp().Library(); }
    // The Phantom view, its window active, showing a bank made from bank B as "Load Banks From" >
    // "Bank B" makes it.
    PhantomPanel* PhantomViewOfBankB()
    {
        BankWindow* host = bankWindow("m_File_PhantomBanks");
        auto* panel = host ? dynamic_cast<PhantomPanel*>(host->Phantom()) : nullptr;
        if (!panel)
            return nullptr;
        ShippedBankPanels().MenuBar(2)->ActionNamed("ph_UserBankBank", 1)->trigger();
        QCoreApplication::processEvents();
        panel->ProgramCombo()->Refresh();
        host->activateWindow();
        QCoreApplication::processEvents();
        return panel;
    }
    // The genetics window from the editor's menu, with 128 children of A: 003 and A: 004 bred.
    GeneticsPanel* breed()
    {
        Menu("OptionsProgramGenetics");
        QCoreApplication::processEvents();
        GeneticsPanel* g = ShippedTools().Generators.Window() ? ShippedTools().Generators.Window()->SndMut() : nullptr;
        if (!g)
            return nullptr;
        QTest::mouseClick(&Child<ProgramGridView>(*g, "MotherGrid"), Qt::LeftButton, {}, QPoint(40, 2 * 22 + 11));
        QTest::mouseClick(&Child<ProgramGridView>(*g, "FatherGrid"), Qt::LeftButton, {}, QPoint(40, 3 * 22 + 11));
        Child<CommandButton>(*g, "ButGen", 0).MouseDown(3, 3);
        Child<CommandButton>(*g, "ButGen", 0).MouseUp(3, 3);
        return Child<OffspringList>(*g, "Kids").ListCount() == 128 ? g : nullptr;
    }
    template <class List>
    static void SelectRows(List* list, std::initializer_list<int> rows)
    {
        list->SetListIndex(-1);
        for (int r : rows)
            list->SetSelected(r, true);
        QCoreApplication::processEvents();
    }
    void SetEdit(const std::string& name, int category = 2)
    {
        TestSession().EditProgram()->SetData(SampleData(7, name, category));
    }
    // The write dialog on its PHANTOM page for the edit program named name, after the Phantom
    // view added a bank made from user bank `bank`.
    WriteDialog* WriteToPhantom(int bank, const std::string& name, int category)
    {
        if (!bankWindow("m_File_PhantomBanks"))
            return nullptr;
        ShippedBankPanels().MenuBar(2)->ActionNamed("ph_UserBankBank", bank)->trigger();
        ShippedBanks().Bank.Window()->close();
        window->ShowAndActivate();
        SetEdit(name, category);
        Menu("ProgramWriteProgram");
        // No answer from the instrument: "Check connection.", then the dialog all the same.
        if (!QTest::qWaitFor([] { return ShippedBanks().Write.Window() && ShippedBanks().Write.Window()->isVisible(); }, 3000))
            return nullptr;
        WriteDialog* w = ShippedBanks().Write.Window();
        QTest::mouseClick(&Child<QPushButton>(*w, "PhantomButton"), Qt::LeftButton);
        return w;
    }

    // What the instrument received, split into whole messages.
    std::vector<Bytes> MessagesSent() const
    {
        Bytes all;
        for (const Bytes& p : rig->Received())
            all.insert(all.end(), p.begin(), p.end());
        std::vector<Bytes> out;
        for (size_t i = 0; i < all.size();) {
            size_t end = i + 1;
            if (all[i] == 0xF0)
                while (end < all.size() && all[end - 1] != 0xF7)
                    ++end;
            else if ((all[i] & 0xF0) == 0xC0 || (all[i] & 0xF0) == 0xD0)
                end = i + 2;
            else if (all[i] & 0x80)
                end = i + 3;
            end = std::min(end, all.size());
            out.emplace_back(all.begin() + long(i), all.begin() + long(end));
            i = end;
        }
        return out;
    }
    // Indexes of the edit-buffer dumps (command 3), the program dumps (2) and the All Notes Off.
    std::vector<size_t> SentWhere(const std::function<bool(const Bytes&)>& is) const
    {
        std::vector<size_t> at;
        const auto all = MessagesSent();
        for (size_t i = 0; i < all.size(); ++i)
            if (is(all[i]))
                at.push_back(i);
        return at;
    }
    static bool EditDump(const Bytes& m) { return m.size() == 298 && m[0] == 0xF0 && m[3] == 0x03; }
    static bool programDump(const Bytes& m) { return m.size() == 300 && m[0] == 0xF0 && m[3] == 0x02; }
    static bool NotesOff(const Bytes& m) { return m.size() == 3 && (m[0] & 0xF0) == 0xB0 && m[1] == 123; }
    Bytes EditDumpData(size_t index) const
    {
        Program p;
        p.SetSyxdata(MessagesSent().at(index));
        return p.GetData();
    }
};

// The snapshot window's Paste names what the program-wide copy buffer holds and adds it, whether
// it was copied from a snapshot or from a bank list.
TEST_F(ShippedLibrary, SnapshotPasteAddsWhatTheCopyBufferHolds)
{
    SetEdit("Alpha");
    Menu("SnapShotAddSnapshot");
    SetEdit("Beta");
    Menu("SnapShotAddSnapshot");
    Menu("SnapShotViewSnapShots");
    SnapshotWindow* w = ShippedTools().Snapshots.Window();
    ASSERT_TRUE(w && w->isVisible());
    Listbox* grid = &Child<SnapGrid>(*w, "SnGrid");
    ASSERT_EQ(grid->ListCount(), 2);
    auto rightClick = [grid](int row) {
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualItemRect(grid->topLevelItem(row)).center());
    };

    grid->SetListIndex(1);
    ChooseInNextMenu("Copy");
    rightClick(1);
    ASSERT_EQ(Lib().CopyCount(), 1);
    auto seen = std::make_shared<QStringList>();
    ChooseInNextMenu("Paste", seen);
    rightClick(0);
    EXPECT_TRUE(seen->contains("Paste Beta")) << seen->join("|").toStdString();
    ASSERT_EQ(grid->ListCount(), 3);
    EXPECT_EQ(grid->Cell(2, 1), "Beta");
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 2)->GetData(), SnapshotList::At(TestSession().Snapshots(), 1)->GetData());

    // A program copied from a row of the bank window's bank list.
    BankWindow* banks = bankWindow("m_File_ProgramBanks");
    ASSERT_TRUE(banks);
    auto* lists = dynamic_cast<BankViewPanel*>(banks->Banks())->BankHolder();
    ASSERT_TRUE(lists);
    UserBankList* bankB = lists->PGrid(1);
    bankB->scrollToItem(bankB->topLevelItem(6));
    ChooseInNextMenu("Copy");
    QTest::mouseClick(bankB->viewport(), Qt::RightButton, {}, bankB->visualItemRect(bankB->topLevelItem(6)).center());
    ASSERT_EQ(Lib().CopyCount(), 1);
    w->show();
    seen->clear();
    ChooseInNextMenu("Paste", seen);
    rightClick(0);
    EXPECT_TRUE(seen->contains(QString::fromStdString("Paste " + SlotName(1, 6)))) << seen->join("|").toStdString();
    ASSERT_EQ(grid->ListCount(), 4);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 3)->GetData(), TestSession().Slot(1, 6)->GetData());
}

// EDIT sends the chosen Phantom program and brings the editor forward; the send column sends
// and silences without leaving the Phantom panel.
TEST_F(ShippedLibrary, PhantomPanelEditAndSendColumn)
{
    PhantomPanel* panel = PhantomViewOfBankB();
    ASSERT_TRUE(panel);
    BankWindow* host = ShippedBanks().Bank.Window();
    ASSERT_EQ(TestApp().PhantomStore().BankCount(), 2);
    PhantomListView* list = panel->ProgramCombo();
    ASSERT_EQ(QApplication::activeWindow(), host);

    // The send column: the program goes out, then All Notes Off on all channels.
    rig->timeline->clear();
    list->scrollToItem(list->topLevelItem(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(4, 3).center());
    const auto dumps = SentWhere(EditDump), off = SentWhere(NotesOff);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(EditDumpData(dumps[0]), TestSession().Slot(1, 4)->GetData());
    ASSERT_EQ(off.size(), 16u);
    EXPECT_GT(off.front(), dumps[0]);
    EXPECT_EQ(Child<QLabel>(*panel, "Stat").text().toStdString(), "Sent: " + TestSession().Slot(1, 4)->Name());
    EXPECT_EQ(TestSession().EditProgram()->GetData(), TestSession().Slot(1, 4)->GetData());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), host);

    // EDIT: the selected program goes to the editor, which comes to the front.
    list->SetListIndex(9);
    QCoreApplication::processEvents();
    rig->timeline->clear();
    QTest::mouseClick(&Child<ToolBarButtonView>(*panel, "EditButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(SentWhere(EditDump).size(), 1u);
    EXPECT_EQ(TestSession().EditProgram()->GetData(), TestSession().Slot(1, 9)->GetData());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), window);
}

// A name edited in its row of the Phantom program list (a double-click, then the keys as the
// window system delivers them): the cell holds what the instrument shows, 16 characters, and
// that is what the Phantom bank stores.
TEST_F(ShippedLibrary, APhantomNameEditedInItsRowTakesWhatTheInstrumentShows)
{
    PhantomPanel* panel = PhantomViewOfBankB();
    ASSERT_TRUE(panel);
    PhantomListView* list = panel->ProgramCombo();
    list->scrollToItem(list->topLevelItem(4));
    const QPoint name = list->CellRect(4, 1).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, name);
    QCoreApplication::processEvents();
    auto* field = list->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(field) << "no editor in the name cell";
    field->selectAll();
    for (const QChar c : QStringLiteral(u"Crème “brûlée” — ABCDEFGH")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(field->text().toStdString(), "Creme \"brulee\" -");
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    const Bytes stored = TestApp().PhantomStore().GetPrgData(1, 4);
    EXPECT_EQ(ToString(Bytes(stored.begin() + 184, stored.begin() + 200)), "Creme \"brulee\" -");
}

// The Phantom view's lists are drawn: the banks on the LCD strip, the chosen one solid blue,
// black below the last; the programs on dark stripes with the send picture in the last column,
// the selected programs' number and name in black on blue, each column's text in its colour.
TEST_F(ShippedLibrary, ThePhantomListsAreDrawnInTheirLook)
{
    BankWindow* host = bankWindow("m_File_PhantomBanks");
    ASSERT_TRUE(host);
    auto* panel = dynamic_cast<PhantomPanel*>(host->Phantom());
    ASSERT_TRUE(panel);
    for (int b : {0, 1})
        ShippedBankPanels().MenuBar(2)->ActionNamed("ph_UserBankBank", b)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(TestApp().PhantomStore().BankCount(), 3);
    PhantomListView* banks = panel->BankCombo();
    PhantomListView* progs = panel->ProgramCombo();
    banks->SetListIndex(1);
    QCoreApplication::processEvents();
    progs->SetListIndex(3);
    progs->SetSelected(5, true);
    QCoreApplication::processEvents();
    ASSERT_EQ(TestApp().PhantomStore().WriteBank(), 1);
    progs->scrollToTop();
    const auto rgb = [](const QImage& i, int x, int y) { return i.pixel(x, y) & 0xFFFFFFu; };
    const auto has = [](const QImage& i, const QRect& r, QColor c) { return PixelsNear(i.copy(r), c) > 0; };

    // Banks: rows 0 and 2 on the dark strip with yellow numbers and white names, row 1 blue
    // with pale text, nothing but black under row 2.
    const QImage b = banks->viewport()->grab().toImage();
    const QRect chosen = banks->CellRect(1, 1), number = banks->CellRect(2, 0), name = banks->CellRect(0, 1);
    EXPECT_EQ(rgb(b, chosen.right() - 2, chosen.top() + 1), 0x0080C0u);
    EXPECT_EQ(rgb(b, banks->CellRect(1, 0).left() + 1, chosen.top() + 1), 0x0080C0u);
    EXPECT_TRUE(has(b, chosen, QColor(0xFF, 0xFF, 0xEE)));
    EXPECT_LT(qGray(b.pixel(name.right() - 2, name.top() + 1)), 80);
    EXPECT_TRUE(has(b, number, QColor(0xD3, 0xA4, 0x12)));
    EXPECT_TRUE(has(b, name, Qt::white));
    EXPECT_FALSE(has(b, name, QColor(0x00, 0x80, 0xC0)));
    for (int y = number.bottom() + 1; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ASSERT_EQ(rgb(b, x, y), 0u) << x << ", " << y;

    // Programs: stripes 0x353535 and 0x242424; the current row 3 and the selected row 5 blue in
    // their number and name cells, with black text; their category cells keep the stripe.
    const QImage p = progs->viewport()->grab().toImage();
    const auto corner = [&](int row, int column) {
        const QRect c = progs->CellRect(row, column);
        return rgb(p, c.right() - 1, c.top() + 1);
    };
    EXPECT_EQ(corner(2, 2), 0x353535u);
    EXPECT_EQ(corner(1, 2), 0x242424u);
    EXPECT_EQ(corner(2, 3), 0x353535u);
    for (int row : {3, 5}) {
        EXPECT_EQ(corner(row, 0), 0x0093D9u) << row;
        EXPECT_EQ(corner(row, 1), 0x0093D9u) << row;
        EXPECT_EQ(corner(row, 2), 0x242424u) << row;
        EXPECT_TRUE(has(p, progs->CellRect(row, 1), Qt::black)) << row;
    }
    EXPECT_TRUE(has(p, progs->CellRect(2, 0), QColor(0xEE, 0xC1, 0x39)));
    EXPECT_TRUE(has(p, progs->CellRect(2, 1), Qt::white));
    EXPECT_TRUE(has(p, progs->CellRect(2, 2), QColor(0x60, 0x98, 0xD7)));
    // The send picture at (4, 4) of the last cell, at its own size.
    const BundlePicture send = BundlePictures::SendPhUp();
    ASSERT_TRUE(send && !send->isNull());
    QImage picture(send->size(), QImage::Format_RGB32);
    picture.fill(QColor(0x35, 0x35, 0x35));
    QPainter(&picture).drawImage(0, 0, *send);
    const QPoint at = progs->CellRect(2, 3).topLeft() + QPoint(4, 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(rgb(p, at.x() + x, at.y() + y), picture.pixel(x, y) & 0xFFFFFFu) << x << ", " << y;
}

// "Genetics Top OffSpring" takes the genetics top offspring, filled up with initial programs.
TEST_F(ShippedLibrary, PhantomBankFromTheTopOffspring)
{
    ASSERT_TRUE(bankWindow("m_File_PhantomBanks"));
    for (int i = 0; i < 3; ++i) {
        TestSession().Generated().TopKids[size_t(i)] = std::make_shared<Program>();
        TestSession().Generated().TopKids[size_t(i)]->SetData(SampleData(unsigned(300 + i), "Kid " + std::to_string(i)));
    }
    TestSession().Generated().TopKidsCount = 3;
    ShippedBankPanels().MenuBar(2)->ActionNamed("ph_LoadFromGeneticsTopOffSpring")->trigger();
    ASSERT_EQ(TestApp().PhantomStore().BankCount(), 2);
    EXPECT_EQ(TestApp().PhantomStore().BankName()[1], "Top Offspring 1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TestApp().PhantomStore().GetPrgData(1, i), SampleData(unsigned(300 + i), "Kid " + std::to_string(i))) << i;
    EXPECT_EQ(TestApp().PhantomStore().GetPrgData(1, 3), SampleData(99, "Init Program", 0));
}

// "Load Banks From" > "From File..." with a SysEx file one program short of a bank: the reader
// reports the foreign message, then one message says why no bank is added. With the 128th
// program the same file gives a bank.
TEST_F(ShippedLibrary, ASysexFileShortOfABankSaysWhyNoBankIsAdded)
{
    ASSERT_TRUE(bankWindow("m_File_PhantomBanks"));
    const int banks = TestApp().PhantomStore().BankCount();
    Bytes file;
    const auto addDump = [&file](int k) {
        Program p;
        p.SetData(SampleData(unsigned(700 + k), "Dump " + std::to_string(k)));
        const Bytes dump = SysexFormat::ProgramDump(TestSession().Model(), p, 0, k);
        file.insert(file.end(), dump.begin(), dump.end());
    };
    for (int k = 0; k < 127; ++k)
        addDump(k);
    const Bytes foreign = {0xF0, 0x01, 0x25, 0x02, 0x00, 0x00, 0xF7};
    file.insert(file.end(), foreign.begin(), foreign.end());
    const std::string path = appDir + "short.syx";
    TestDialogs().answer = [path](bool, const std::string&, const FileType*, const std::string&) {
        return std::optional<std::string>(path);
    };
    const auto load = [&] {
        Write(path, std::string(file.begin(), file.end()));
        messages.clear();
        ShippedBankPanels().MenuBar(2)->ActionNamed("ph_FileLoadBankFrom")->trigger();
        QCoreApplication::processEvents();
    };

    load();
    EXPECT_EQ(TestApp().PhantomStore().BankCount(), banks);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "SysEx Data No: 128 is not Virir data -  size( 7 )",
                            "No bank was added: \"short.syx\" holds 127 programs for the Rerez a4; a bank needs exactly 128."}));

    addDump(127);
    load();
    ASSERT_EQ(TestApp().PhantomStore().BankCount(), banks + 1);
    EXPECT_EQ(TestApp().PhantomStore().BankName()[size_t(banks)], "short.syx");
    EXPECT_EQ(messages, std::vector<std::string>{"SysEx Data No: 128 is not Virir data -  size( 7 )"});
}

// Programs are dragged out of the Phantom list (with the names picture) and dropped into it:
// a Phantom row onto another exchanges the two, a bank-list program replaces the selected slot.
TEST_F(ShippedLibrary, PhantomListDragAndDrop)
{
    BankWindow* host = bankWindow("m_File_PhantomBanks");
    ASSERT_TRUE(host);
    auto* panel = dynamic_cast<PhantomPanel*>(host->Phantom());
    ShippedBankPanels().MenuBar(2)->ActionNamed("ph_UserBankBank", 0)->trigger();
    QCoreApplication::processEvents();
    PhantomListView* list = panel->ProgramCombo();
    list->Refresh();
    const Bytes a2 = TestApp().PhantomStore().BankPrograms()[2].GetData(), a5 = TestApp().PhantomStore().BankPrograms()[5].GetData();

    list->SetListIndex(2);
    QCoreApplication::processEvents();
    const DragSeen drag = DragOut(list, 2);
    ASSERT_TRUE(drag.started);
    EXPECT_EQ(drag.text, "drag phan prg");
    EXPECT_EQ(drag.picture.size(), QSize(160, 48));
    DropOn(list, 5, drag.text);
    QCoreApplication::processEvents();
    EXPECT_EQ(TestApp().PhantomStore().BankPrograms()[2].GetData(), a5);
    EXPECT_EQ(TestApp().PhantomStore().BankPrograms()[5].GetData(), a2);
    EXPECT_EQ(TestApp().PhantomStore().GetPrgData(1, 5), a2); // written back into the bank

    // A program of bank C dragged from the bank view lands on the selected Phantom slot.
    BankWindow* banks = bankWindow("m_File_ProgramBanks");
    UserBankList* bankC = dynamic_cast<BankViewPanel*>(banks->Banks())->BankHolder()->PGrid(2);
    bankC->scrollToItem(bankC->topLevelItem(20));
    bankC->SetListindex(20);
    const DragSeen fromBank = DragOut(bankC, 20);
    ASSERT_TRUE(fromBank.started);
    bankWindow("m_File_PhantomBanks");
    list->Refresh();
    list->SetListIndex(7);
    QCoreApplication::processEvents();
    asked.clear();
    DropOn(list, 30, "drag prx prg");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(TestApp().PhantomStore().BankPrograms()[7].GetData(), TestSession().Slot(2, 20)->GetData());
}

// The write dialog's PHANTOM page lists the collection's banks and slotList (number, name and
// category) and stores the edit program into the chosen slot.
TEST_F(ShippedLibrary, WriteProgramToAPhantomSlot)
{
    WriteDialog* w = WriteToPhantom(3, "Written Here", 3);
    ASSERT_TRUE(w);
    ASSERT_EQ(TestApp().PhantomStore().BankCount(), 2);
    EXPECT_TRUE(Child<QPushButton>(*w, "PhantomButton").isEnabled());
    EXPECT_EQ(w->windowTitle(), "Write Program to Phantom Banks");
    EXPECT_TRUE(Child<WritePhantomContainer>(*w, "WritePhan").isVisible());
    auto* banks = Child<WritePhantomContainer>(*w, "WritePhan").BankCombo();
    SkinnedList* slotList = Child<WritePhantomContainer>(*w, "WritePhan").ProgramCombo();
    ASSERT_EQ(banks->ListCount(), 2);
    EXPECT_EQ(banks->Cell(1, 0), "2.");
    EXPECT_EQ(banks->Cell(1, 1), "Rerez a4 Bank D");
    EXPECT_EQ(banks->ListIndex(), 1); // the bank the Phantom view left current
    banks->SetListIndex(1);
    ASSERT_EQ(slotList->ListCount(), 128);
    EXPECT_EQ(slotList->ColumnCount(), 3);
    EXPECT_EQ(slotList->Cell(12, 0), "012");
    EXPECT_EQ(slotList->Cell(12, 1), TestSession().Slot(3, 12)->Name());
    EXPECT_EQ(slotList->Cell(12, 2), TestSession().Library().CategoryOf(*TestSession().Slot(3, 12)));
    slotList->SetListIndex(12);
    Child<QLineEdit>(Child<WritePhantomContainer>(*w, "WritePhan"), "NameEdit").setText("Stored");
    rig->timeline->clear();
    QTest::mouseClick(&Child<QPushButton>(*w, "OkButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ShippedBanks().Write.Window() && ShippedBanks().Write.Window()->isVisible());
    Program stored;
    stored.SetData(TestApp().PhantomStore().GetPrgData(1, 12));
    EXPECT_EQ(stored.Name(), "Stored          ");
    EXPECT_EQ(stored.Cat(), 3);
    EXPECT_TRUE(SentWhere(programDump).empty()); // nothing goes to the instrument
}

// The librarian's library-to-bank arrow and Paste in a bank list's row menu go through the write
// spool: nothing is sent before its OK, and a row's paste lands in that row's bank.
TEST_F(ShippedLibrary, LibraryArrowAndRowPasteGoThroughTheWriteSpool)
{
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    ASSERT_TRUE(host);
    auto* libw = dynamic_cast<LibraryPanel*>(host->Librarian());
    ASSERT_TRUE(libw);
    for (int i = 0; i < 3; ++i) {
        Bytes r = SampleData(unsigned(500 + i), "Lib " + std::to_string(i), 4);
        Lib().AddItem(r, 4);
    }
    libw->LibGrid()->FunDisplayCat(4);
    TestSession().Reception().SetCurrentBank(0);
    libw->ShowCurrentBank();
    libw->PrgGrid()->SetListIndex(10);
    libw->LibGrid()->SetListIndex(0);
    libw->LibGrid()->SetSelected(2, true);
    rig->timeline->clear();

    // Cancel in the spool: nothing sent, nothing changed.
    const Bytes before = TestSession().Slot(0, 10)->GetData();
    auto seen = AnswerNextSpool(false);
    QTest::mouseClick(&Child<ArrowButton>(*libw, "ButArrowToBank"), Qt::LeftButton, {}, Child<ArrowButton>(*libw, "ButArrowToBank").rect().center());
    ASSERT_TRUE(seen->opened);
    EXPECT_EQ(seen->line1, "Write/Replace Programs: ");
    EXPECT_EQ(seen->line2, "A: 011  . . . A: 012 in the Bank?");
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(SentWhere(programDump).empty());
    EXPECT_EQ(TestSession().Slot(0, 10)->GetData(), before);

    // OK: both written, in list order.
    host->activateWindow(); // back from the spool window
    QCoreApplication::processEvents();
    seen = AnswerNextSpool(true);
    QTest::mouseClick(&Child<ArrowButton>(*libw, "ButArrowToBank"), Qt::LeftButton, {}, Child<ArrowButton>(*libw, "ButArrowToBank").rect().center());
    ASSERT_TRUE(seen->opened);
    ASSERT_TRUE(QTest::qWaitFor([this] { return SentWhere(programDump).size() == 2; }, 3000)) << SentWhere(programDump).size();
    EXPECT_EQ(TestSession().Slot(0, 10)->GetData(), Lib().GetItem(0, 4));
    EXPECT_EQ(TestSession().Slot(0, 11)->GetData(), Lib().GetItem(2, 4));

    // Paste in the row menu of bank C while the editor's current bank is A.
    Lib().CopyAddProgramsFromLib({1}, 4, true);
    BankWindow* banks = bankWindow("m_File_ProgramBanks");
    UserBankList* bankC = dynamic_cast<BankViewPanel*>(banks->Banks())->BankHolder()->PGrid(2);
    bankC->scrollToItem(bankC->topLevelItem(40));
    const std::string replaced = TestSession().Slot(2, 40)->TrimName();
    rig->timeline->clear();
    asked.clear();
    auto menuSeen = std::make_shared<QStringList>();
    ChooseInNextMenu("Paste", menuSeen);
    seen = AnswerNextSpool(true);
    QTest::mouseClick(bankC->viewport(), Qt::RightButton, {}, bankC->visualItemRect(bankC->topLevelItem(40)).center());
    EXPECT_TRUE(menuSeen->contains("Paste Lib 1")) << menuSeen->join("|").toStdString();
    ASSERT_TRUE(seen->opened);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(seen->line1, "Write/Replace Program: ");
    EXPECT_EQ(seen->line2.toStdString(), "C: 041 " + replaced + " in the Bank?");
    const auto dumps = SentWhere(programDump);
    ASSERT_EQ(dumps.size(), 1u);
    const Bytes d = MessagesSent()[dumps[0]];
    EXPECT_EQ(d[4], 2);
    EXPECT_EQ(d[5], 40);
    EXPECT_EQ(TestSession().Slot(2, 40)->GetData(), Lib().GetItem(1, 4));
}

// The search window: OK, Escape, Return and Enter close it and send nothing more than the find.
TEST_F(ShippedLibrary, SearchWindowClosesWithoutSendingAgain)
{
    BankWindow* host = bankWindow("m_File_ProgramBanks");
    ASSERT_TRUE(host);
    auto* bar = dynamic_cast<BankWindowToolBar*>(host->ToolBarC());
    ASSERT_TRUE(bar);
    const std::vector<std::pair<const char*, Qt::Key>> ways = {
        {"OK", Qt::Key_unknown}, {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    // The main window's activation may ask for the edit buffer at any time; only what the search
    // sends counts.
    auto searchSends = [&] {
        auto m = MessagesSent();
        std::erase(m, Bytes{0xF0, 0x01, 0x29, 0x06, 0xF7});
        return m.size();
    };
    int n = 0;
    for (const auto& [way, key] : ways) {
        QTest::mouseClick(&Child<ToolBarButtonView>(*bar, "BUT_SEARCH"), Qt::LeftButton, {}, Child<ToolBarButtonView>(*bar, "BUT_SEARCH").rect().center());
        QCoreApplication::processEvents();
        ProgramSearchWindow* s = ShippedBanks().Search.Window();
        ASSERT_TRUE(s) << way;
        const int slot = 30 + n++;
        rig->timeline->clear();
        // Letter case does not matter (typed in lower case the last time).
        const QString name = QString::fromStdString(SlotName(1, slot));
        QTest::keyClicks(Child<ProgramSearchCombo>(*s, "SearchBoxPrg").lineEdit(), key == Qt::Key_Enter ? name.toLower() : name);
        const size_t afterFind = searchSends();
        EXPECT_GT(afterFind, 0u) << way;
        EXPECT_EQ(Child<QLabel>(*s, "StatusLabel").text().toStdString(), "B: 0" + std::to_string(slot + 1) + "   " + SlotName(1, slot)) << way;
        if (key == Qt::Key_unknown)
            QTest::mouseClick(&Child<ToolBarButtonView>(*s, "ButSend"), Qt::LeftButton, {}, Child<ToolBarButtonView>(*s, "ButSend").rect().center());
        else
            QTest::keyClick(Child<ProgramSearchCombo>(*s, "SearchBoxPrg").lineEdit(), key);
        QCoreApplication::processEvents();
        EXPECT_FALSE(ShippedBanks().Search.Window() && ShippedBanks().Search.Window()->isVisible()) << way;
        EXPECT_EQ(searchSends(), afterFind) << way;
        EXPECT_EQ(TestSession().Reception().CurrentBank(), 1) << way;
        EXPECT_EQ(TestSession().Reception().CurrentProgram(), slot) << way;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Typing under the search box's inline completion selects each program whose whole name the
// text shows once, however many keys the completion keeps that name for.
TEST_F(ShippedLibrary, SearchBoxSendsEachCompletedNameOnce)
{
    BankWindow* host = bankWindow("m_File_ProgramBanks");
    ASSERT_TRUE(host);
    auto* bar = dynamic_cast<BankWindowToolBar*>(host->ToolBarC());
    QTest::mouseClick(&Child<ToolBarButtonView>(*bar, "BUT_SEARCH"), Qt::LeftButton, {}, Child<ToolBarButtonView>(*bar, "BUT_SEARCH").rect().center());
    ProgramSearchWindow* s = ShippedBanks().Search.Window();
    ASSERT_TRUE(s);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QLineEdit* edit = Child<ProgramSearchCombo>(*s, "SearchBoxPrg").lineEdit();
    ASSERT_TRUE(edit->hasFocus());
    rig->timeline->clear();
    std::vector<std::string> shown;
    for (QChar c : QString("b-12")) {
        QTest::keyClick(edit, c.toLatin1());
        shown.push_back(edit->text().toLower().toStdString());
    }
    // The completion fills in the first name with the typed beginning.
    EXPECT_EQ(shown, (std::vector<std::string>{"b-0", "b-0", "b-1", "b-12"}));
    std::vector<int> programChanges;
    for (const Bytes& m : MessagesSent())
        if ((m[0] & 0xF0) == 0xC0)
            programChanges.push_back(m[1]);
    EXPECT_EQ(programChanges, (std::vector<int>{0, 1, 12}));
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 1);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 12);
    EXPECT_EQ(Child<QLabel>(*s, "StatusLabel").text().toStdString(), "B: 013   B-12");
}

// The library list: the send picture on each row without auto audition, a click on it sends
// that row; a right-click keeps the selection; a double-click opens the rename dialog.
TEST_F(ShippedLibrary, LibraryListSendPictureRightClickAndDoubleClick)
{
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    ASSERT_TRUE(host);
    auto* libw = dynamic_cast<LibraryPanel*>(host->Librarian());
    for (int i = 0; i < 4; ++i) {
        Bytes r = SampleData(unsigned(600 + i), "Row " + std::to_string(i), 6);
        Lib().AddItem(r, 6);
    }
    libw->LibGrid()->FunDisplayCat(6);
    libw->ShowCurrentCategory();
    LibraryList* list = libw->LibGrid();
    ASSERT_EQ(list->ListCount(), 4);
    ASSERT_FALSE(Child<LedCheckClassLb>(*libw, "LibraryAutoLoadSwitch").Value());
    QCoreApplication::processEvents();

    // The picture sits at (240, 8) of each row in the expanded view.
    const QRect row2 = list->visualRect(list->model()->index(2, 0));
    const QImage shot = list->viewport()->grab().toImage();
    const QImage send = BundlePictures::SendPhUp()->copy();
    ASSERT_FALSE(send.isNull());
    const QPoint spot = row2.topLeft() + QPoint(240, 8) + QPoint(send.width() / 2, send.height() / 2);
    EXPECT_EQ(shot.pixelColor(spot * shot.devicePixelRatio()), send.pixelColor(send.width() / 2, send.height() / 2));

    // A click on it selects and sends that row, once.
    rig->timeline->clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row2.topLeft() + QPoint(250, 12));
    EXPECT_EQ(list->ListIndex(), 2);
    auto dumps = SentWhere(EditDump);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(EditDumpData(dumps[0]), Lib().GetItem(2, 6));
    // A click elsewhere on a row only selects it.
    rig->timeline->clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).topLeft() + QPoint(40, 12));
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_TRUE(SentWhere(EditDump).empty());

    // With auto audition on there is no picture, and a new choice of row is sent.
    QTest::mouseClick(&Child<LedCheckClassLb>(*libw, "LibraryAutoLoadSwitch"), Qt::LeftButton, {}, Child<LedCheckClassLb>(*libw, "LibraryAutoLoadSwitch").rect().center());
    ASSERT_TRUE(Child<LedCheckClassLb>(*libw, "LibraryAutoLoadSwitch").Value());
    QCoreApplication::processEvents();
    const QImage shotAuto = list->viewport()->grab().toImage();
    EXPECT_NE(shotAuto.pixelColor(spot * shotAuto.devicePixelRatio()), send.pixelColor(send.width() / 2, send.height() / 2));
    QTest::mouseClick(&Child<LedCheckClassLb>(*libw, "LibraryAutoLoadSwitch"), Qt::LeftButton, {}, Child<LedCheckClassLb>(*libw, "LibraryAutoLoadSwitch").rect().center());

    // A right-click on another row opens the menu for the rows already selected.
    list->SetListIndex(0);
    list->SetSelected(1, true);
    auto seen = std::make_shared<QStringList>();
    ChooseInNextMenu("none", seen);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualRect(list->model()->index(3, 0)).center());
    ASSERT_FALSE(seen->isEmpty());
    EXPECT_TRUE(seen->front().startsWith("Copy: 1  Row 0")) << seen->front().toStdString();
    EXPECT_EQ(list->SelectedRows(), (std::vector<int64_t>{0, 1}));

    // A double-click opens the rename dialog on the row; nothing is sent.
    rig->timeline->clear();
    const QPoint name3 = list->visualRect(list->model()->index(3, 0)).topLeft() + QPoint(40, 12);
    host->activateWindow(); // back from the menu, which this platform leaves active
    QCoreApplication::processEvents();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name3);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, name3);
    RenameWindow* rename = ShippedTools().Rename.Window();
    ASSERT_TRUE(rename);
    EXPECT_EQ(Child<QLineEdit>(*rename, "NameEdit").text(), "Row 3");
    EXPECT_TRUE(SentWhere(EditDump).empty());
    delete rename;
}

// With no window manager, closing a dialog over the bank window does not make it active again,
// and its lists stay disabled: the first press on either list still reaches the list, and a
// press and drag on an unselected row drags that row.
TEST_F(ShippedLibrary, TheFirstPressAfterADialogReachesTheBankWindowsLists)
{
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    ASSERT_TRUE(host);
    auto* libw = dynamic_cast<LibraryPanel*>(host->Librarian());
    ASSERT_TRUE(libw);
    for (int i = 0; i < 4; ++i) {
        Bytes r = SampleData(unsigned(900 + i), "Lib " + std::to_string(i), 11);
        Lib().AddItem(r, 11);
    }
    libw->LibGrid()->FunDisplayCat(11);
    Listbox* bank = libw->PrgGrid();
    LibraryList* library = libw->LibGrid();
    const auto rowPoint = [](auto* list, int row) {
        return list->visualRect(list->model()->index(row, 0)).topLeft() + QPoint(40, 10);
    };
    // Rename on bank row 4 (a double-click), closed with Cancel; then no window is active.
    host->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), host);
    QTest::mouseClick(bank->viewport(), Qt::LeftButton, {}, rowPoint(bank, 4));
    QTest::mouseDClick(bank->viewport(), Qt::LeftButton, {}, rowPoint(bank, 4));
    RenameWindow* rename = ShippedTools().Rename.Window();
    ASSERT_TRUE(rename && rename->isVisible());
    QCoreApplication::processEvents();
    QTest::mouseClick(&Child<QPushButton>(*rename, "CancelButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(ShippedTools().Rename.Window() && ShippedTools().Rename.Window()->isVisible());
    const auto leaveInactive = [&] {
        window->activateWindow(); // another window active: the bank window's lists are disabled
        QCoreApplication::processEvents();
        ASSERT_FALSE(host->isActiveWindow());
        ASSERT_FALSE(bank->isEnabled());
    };
    leaveInactive();
    QTest::mouseClick(bank->viewport(), Qt::LeftButton, {}, rowPoint(bank, 9));
    EXPECT_EQ(bank->ListIndex(), 9);
    host->activateWindow(); // the press asks for the activation, which comes after it
    QCoreApplication::processEvents();
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 9);

    leaveInactive();
    QTest::mouseClick(library->viewport(), Qt::LeftButton, {}, rowPoint(library, 0));
    EXPECT_EQ(library->SelectedRows(), (std::vector<int64_t>{0}));
    host->activateWindow();
    QCoreApplication::processEvents();

    // Rows 9 to 11 selected; a press on the unselected row 20 of the inactive window selects it,
    // and the drag that follows carries that row.
    bank->SetListIndex(9);
    bank->SetSelected(10, true);
    bank->SetSelected(11, true);
    leaveInactive();
    const DragSeen drag = DragOut(bank, 20);
    ASSERT_TRUE(drag.started);
    EXPECT_EQ(bank->ListIndex(), 20);
    ASSERT_EQ(TestApp().DragController().DragCount(), 1);
    EXPECT_EQ(TestApp().DragController().Dragged()[0].GetData(), TestSession().Slot(size_t(TestSession().Reception().CurrentBank()), 20)->GetData());
}

// Every program list's drag shows the dragged names on a black 160 x 48 picture.
TEST_F(ShippedLibrary, ProgramDragsShowTheNamesPicture)
{
    auto check = [](const DragSeen& d, const char* where) {
        EXPECT_TRUE(d.started) << where;
        EXPECT_EQ(d.picture.size(), QSize(160, 48)) << where;
        EXPECT_GT(PixelsNear(d.picture, QColor(0, 0, 0)), 160 * 48 / 2) << where;
        // Name text in 0xECB613 on the first line, and on the second for several programs.
        const QImage top = d.picture.copy(0, 0, 160, 20), bottom = d.picture.copy(0, 20, 160, 28);
        return std::pair<int, int>{PixelsNear(top, QColor(0xEC, 0xB6, 0x13)), PixelsNear(bottom, QColor(0xEC, 0xB6, 0x13))};
    };

    // The bank view: one program, one line.
    BankWindow* banks = bankWindow("m_File_ProgramBanks");
    UserBankList* bankA = dynamic_cast<BankViewPanel*>(banks->Banks())->BankHolder()->PGrid(0);
    bankA->SetListindex(3);
    auto [top, bottom] = check(DragOut(bankA, 3), "bank list");
    EXPECT_GT(top, 0);
    EXPECT_EQ(bottom, 0);

    // The librarian: the bank list and the library list, several programs, two lines.
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    auto* libw = dynamic_cast<LibraryPanel*>(host->Librarian());
    libw->PrgGrid()->SetListIndex(4);
    libw->PrgGrid()->SetSelected(6, true);
    std::tie(top, bottom) = check(DragOut(libw->PrgGrid(), 4), "librarian bank list");
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
    for (int i = 0; i < 3; ++i) {
        Bytes r = SampleData(unsigned(700 + i), "Drag " + std::to_string(i), 9);
        Lib().AddItem(r, 9);
    }
    libw->LibGrid()->FunDisplayCat(9);
    libw->LibGrid()->SetListIndex(0);
    libw->LibGrid()->SetSelected(2, true);
    const DragSeen fromLib = DragOut(libw->LibGrid(), 0);
    std::tie(top, bottom) = check(fromLib, "library list");
    EXPECT_EQ(fromLib.text, "drag lib  prg");
    EXPECT_GT(bottom, 0);
}

// Children dragged out of the genetics window's kids list land in the bank lists (written to
// the instrument), the library list and the Phantom list.
TEST_F(ShippedLibrary, ChildrenDraggedToTheBankLibraryAndPhantomLists)
{
    GeneticsPanel* g = breed();
    ASSERT_TRUE(g);
    const auto kid = [](int row) { return TestSession().Generated().BredChildren[size_t(row)]->GetData(); };
    SelectRows(&Child<OffspringList>(*g, "Kids"), {5});
    const DragSeen one = DragOut(&Child<OffspringList>(*g, "Kids"), 5);
    ASSERT_TRUE(one.started);
    EXPECT_EQ(one.text, "drag kid  prg");
    EXPECT_EQ(one.picture.size(), QSize(160, 48));

    // One child on slot 11 of bank B: written there at once, without a question.
    BankWindow* banks = bankWindow("m_File_ProgramBanks");
    ASSERT_TRUE(banks);
    UserBankList* bankB = dynamic_cast<BankViewPanel*>(banks->Banks())->BankHolder()->PGrid(1);
    rig->timeline->clear();
    asked.clear();
    DropOn(bankB, 10, one.text);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(TestSession().Slot(1, 10)->GetData(), kid(5));
    auto dumps = SentWhere(programDump);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(MessagesSent()[dumps[0]][4], 1);
    EXPECT_EQ(MessagesSent()[dumps[0]][5], 10);

    // Three children on slot 127: asked, and only the slots up to 128 are written.
    SelectRows(&Child<OffspringList>(*g, "Kids"), {7, 8, 9});
    const DragSeen three = DragOut(&Child<OffspringList>(*g, "Kids"), 7);
    ASSERT_TRUE(three.started);
    rig->timeline->clear();
    asked.clear();
    DropOn(bankB, 126, three.text);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Replace Presets: B: 127 " + SlotName(1, 126) + "... to  B: 128 " + SlotName(1, 127) + "?");
    EXPECT_EQ(TestSession().Slot(1, 126)->GetData(), kid(7));
    EXPECT_EQ(TestSession().Slot(1, 127)->GetData(), kid(8));
    EXPECT_EQ(SentWhere(programDump).size(), 2u);

    // Two children on the library list: added to its category in their list order.
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    ASSERT_TRUE(host);
    auto* libw = dynamic_cast<LibraryPanel*>(host->Librarian());
    Bytes first = SampleData(650, "Lib first", 4);
    Lib().AddItem(first, 4);
    libw->LibGrid()->FunDisplayCat(4);
    SelectRows(&Child<OffspringList>(*g, "Kids"), {20, 30});
    const DragSeen two = DragOut(&Child<OffspringList>(*g, "Kids"), 20);
    ASSERT_TRUE(two.started);
    rig->timeline->clear();
    DropOn(libw->LibGrid(), 0, two.text);
    ASSERT_EQ(Lib().GetCatSize(4), 3);
    for (int i = 0; i < 2; ++i) {
        Bytes expected = kid(i == 0 ? 20 : 30);
        expected[117] = 4;
        EXPECT_EQ(Lib().GetItem(1 + i, 4), expected) << i;
    }
    EXPECT_EQ(libw->LibGrid()->ListCount(), 3);
    EXPECT_TRUE(MessagesSent().empty()); // the library keeps them; nothing goes out

    // One child on the Phantom list: written into the selected slot after the question.
    BankWindow* phantom = bankWindow("m_File_PhantomBanks");
    ASSERT_TRUE(phantom);
    auto* panel = dynamic_cast<PhantomPanel*>(phantom->Phantom());
    ShippedBankPanels().MenuBar(2)->ActionNamed("ph_UserBankBank", 0)->trigger();
    QCoreApplication::processEvents();
    PhantomListView* list = panel->ProgramCombo();
    list->Refresh();
    list->SetListIndex(7);
    QCoreApplication::processEvents();
    SelectRows(&Child<OffspringList>(*g, "Kids"), {40});
    const DragSeen toPhantom = DragOut(&Child<OffspringList>(*g, "Kids"), 40);
    ASSERT_TRUE(toPhantom.started);
    asked.clear();
    DropOn(list, 30, toPhantom.text);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Replace: 8 " + SlotName(0, 7) + "?");
    EXPECT_EQ(TestApp().PhantomStore().BankPrograms()[7].GetData(), kid(40));
}

// Every program list's drag dropped on the Top Offspring list: programs from the librarian's
// bank list, the library list, the Phantom list and the kids list are appended in their order;
// drags from the bank window's lists and from the list itself are refused.
TEST_F(ShippedLibrary, ProgramListsDroppedOnTheTopOffspringList)
{
    GeneticsPanel* g = breed();
    ASSERT_TRUE(g);
    OffspringList* top = &Child<OffspringList>(*g, "TopList");
    ASSERT_EQ(top->ListCount(), 0);

    BankWindow* banks = bankWindow("m_File_ProgramBanks");
    ASSERT_TRUE(banks);
    UserBankList* bankC = dynamic_cast<BankViewPanel*>(banks->Banks())->BankHolder()->PGrid(2);
    bankWindow("m_File_ProgramLibrary");
    auto* libw = dynamic_cast<LibraryPanel*>(banks->Librarian());
    for (int i = 0; i < 3; ++i) {
        Bytes r = SampleData(unsigned(660 + i), "Top lib " + std::to_string(i), 11);
        Lib().AddItem(r, 11);
    }
    libw->LibGrid()->FunDisplayCat(11);
    bankWindow("m_File_PhantomBanks");
    auto* panel = dynamic_cast<PhantomPanel*>(banks->Phantom());
    ShippedBankPanels().MenuBar(2)->ActionNamed("ph_UserBankBank", 3)->trigger();
    QCoreApplication::processEvents();
    PhantomListView* phanList = panel->ProgramCombo();
    phanList->Refresh();

    struct Case {
        const char* text;
        std::function<DragSeen()> drag;
        std::function<std::vector<Bytes>()> appended; // read after the drag started
    };
    const auto kid = [](int row) { return TestSession().Generated().BredChildren[size_t(row)]->GetData(); };
    const std::vector<Case> cases = {
        {"drag prx prg", [&] {
             bankWindow("m_File_ProgramBanks");
             bankC->SetListindex(20);
             return DragOut(bankC, 20);
         },
         [] { return std::vector<Bytes>{}; }},
        {"drag bank prg", [&] {
             bankWindow("m_File_ProgramLibrary");
             libw->PrgGrid()->SetListIndex(4);
             return DragOut(libw->PrgGrid(), 4);
         },
         [] { return std::vector<Bytes>{TestSession().Slot(size_t(TestSession().Reception().CurrentBank()), 4)->GetData()}; }},
        {"drag lib  prg", [&] {
             bankWindow("m_File_ProgramLibrary");
             SelectRows(libw->LibGrid(), {0, 2});
             return DragOut(libw->LibGrid(), 0);
         },
         [&] { return std::vector<Bytes>{Lib().GetItem(0, 11), Lib().GetItem(2, 11)}; }},
        {"drag phan prg", [&] {
             bankWindow("m_File_PhantomBanks");
             phanList->SetListIndex(9);
             QCoreApplication::processEvents();
             return DragOut(phanList, 9);
         },
         [] { return std::vector<Bytes>{TestApp().PhantomStore().BankPrograms()[9].GetData()}; }},
        {"drag kid  prg", [&] {
             SelectRows(&Child<OffspringList>(*g, "Kids"), {3, 9});
             return DragOut(&Child<OffspringList>(*g, "Kids"), 3);
         },
         [&] { return std::vector<Bytes>{kid(3), kid(9)}; }},
        {"drag top  prg", [&] {
             SelectRows(top, {0});
             return DragOut(top, 0);
         },
         [] { return std::vector<Bytes>{}; }},
    };
    std::vector<Bytes> expected;
    for (const Case& c : cases) {
        const DragSeen d = c.drag();
        ASSERT_TRUE(d.started) << c.text;
        ASSERT_EQ(d.text.toStdString(), c.text);
        rig->timeline->clear();
        const std::vector<Bytes> appended = c.appended();
        DropOn(top, 0, d.text);
        expected.insert(expected.end(), appended.begin(), appended.end());
        ASSERT_EQ(TestSession().Generated().TopKidsCount, int64_t(expected.size())) << c.text;
        ASSERT_EQ(top->ListCount(), int(expected.size())) << c.text;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(TestSession().Generated().TopKids[i]->GetData(), expected[i]) << c.text << " " << i;
            EXPECT_EQ(top->Cell(int(i), 0), GeneticsCore::TopNumber(int64_t(i))) << c.text;
            EXPECT_EQ(top->Cell(int(i), 1), TestSession().Generated().TopKids[i]->Name()) << c.text;
        }
        EXPECT_EQ(TestApp().DragController().DragCount(), 0) << c.text;
        EXPECT_TRUE(SentWhere(programDump).empty()) << c.text;
    }

    // Top offspring go back out: two of them onto slots 1 and 2 of bank D.
    SelectRows(top, {1, 5});
    const DragSeen out = DragOut(top, 1);
    ASSERT_TRUE(out.started);
    EXPECT_EQ(out.text, "drag top  prg");
    bankWindow("m_File_ProgramBanks");
    UserBankList* bankD = dynamic_cast<BankViewPanel*>(banks->Banks())->BankHolder()->PGrid(3);
    rig->timeline->clear();
    asked.clear();
    DropOn(bankD, 0, out.text);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(TestSession().Slot(3, 0)->GetData(), expected[1]);
    EXPECT_EQ(TestSession().Slot(3, 1)->GetData(), expected[5]);
    EXPECT_EQ(SentWhere(programDump).size(), 2u);
}

// A library file and a Phantom collection cut short, chosen with the library's LOAD and IMPORT
// and the Phantom view's collection load: every whole program is kept, one message names the
// file with what was kept as the start-up does, and a save over the cut file keeps it beside.
TEST_F(ShippedLibrary, CutFilesChosenByHandKeepEveryWholeProgramAndSaySo)
{
    std::string chosen;
    TestDialogs().answer = [&chosen](bool, const std::string&, const FileType*, const std::string&) {
        return std::optional<std::string>(chosen);
    };
    const auto report = [&chosen](const std::string& kept) {
        return "This file is damaged or could not be read:\n" + chosen + " (" + kept +
               ")\n\nWhat could be read of it is in use. Before a new one is saved, it is kept beside it under its name "
               "followed by \".damaged\".";
    };
    const auto click = [this](ToolBarButtonView* b) {
        messages.clear();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 9));
        QCoreApplication::processEvents();
    };

    ProgramLibrary source{TestSession(), TestLibrary(), TestLibrary()};
    for (int i = 0; i < 300; ++i) {
        Bytes r = SampleData(unsigned(2000 + i), "Cut " + std::to_string(i), i % 32);
        source.AddItem(r, i % 32);
    }
    const Bytes library = source.FileCollect();
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    ASSERT_TRUE(host);
    auto* libw = dynamic_cast<LibraryPanel*>(host->Librarian());
    ASSERT_TRUE(libw);
    chosen = appDir + "x.m_l";
    // Cut to 37%, inside a record.
    const size_t at = library.size() * 37 / 100;
    const int64_t kept = int64_t((at - 13) / 256);
    Write(chosen, ToString(Bytes(library.begin(), library.begin() + long(at))));
    click(&Child<ToolBarButtonView>(*libw, "ButLibLoad"));
    EXPECT_EQ(messages, std::vector<std::string>{report(std::to_string(kept) + " programs kept")});
    EXPECT_EQ(Lib().TotalCount(), kept);
    EXPECT_EQ(Lib().GetItem(0, 0), source.GetItem(0, 0));
    click(&Child<ToolBarButtonView>(*libw, "ButLibImport"));
    EXPECT_EQ(messages, std::vector<std::string>{report(std::to_string(kept) + " programs kept")});
    EXPECT_EQ(Lib().TotalCount(), 2 * kept);

    // Cut inside the last category name: every program, and the name whole.
    const std::string lastNameCut = ToString(Bytes(library.begin(), library.end() - 1));
    Write(chosen, lastNameCut);
    click(&Child<ToolBarButtonView>(*libw, "ButLibLoad"));
    EXPECT_EQ(messages, std::vector<std::string>{report("300 programs kept")});
    EXPECT_EQ(Lib().TotalCount(), 2 * kept + 300);
    EXPECT_EQ(Lib().CategoryLabels()[31], "Sub Bass");
    // SAVE onto the cut file: it is kept beside the new one.
    click(&Child<ToolBarButtonView>(*libw, "ButLibSave"));
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(Read(chosen + ".damaged"), lastNameCut);
    EXPECT_EQ(Read(chosen), ToString(Lib().FileCollect()));

    // The Phantom collection, three banks cut inside bank 2 and at the end of bank 2.
    Bytes collection;
    for (unsigned b = 0; b < 3; ++b)
        for (unsigned p = 0; p < 128; ++p) {
            const Bytes r = SampleData(3000 + b * 128 + p, "Ph " + std::to_string(b) + "-" + std::to_string(p));
            collection.insert(collection.end(), r.begin(), r.end());
        }
    const Bytes tail = ToBytes("endofbanksOne\r\nTwo\r\nThree\r\n");
    collection.insert(collection.end(), tail.begin(), tail.end());
    ASSERT_TRUE(bankWindow("m_File_PhantomBanks"));
    PhantomCollection& phc = TestApp().PhantomStore();
    const struct {
        size_t size;
        std::string kept;
        int lastWhole; // slots of bank 2 from the file
    } cuts[] = {{60633, "236 programs kept, the other 20 from the initial program", 108}, {65536, "256 programs kept", 128}};
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.size);
        chosen = appDir + "cut" + std::to_string(c.size) + ".virir_banks";
        Write(chosen, ToString(Bytes(collection.begin(), collection.begin() + long(c.size))));
        messages.clear();
        ShippedBankPanels().MenuBar(2)->ActionNamed("ph_FileLoadBankCollectionFile")->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages, std::vector<std::string>{report(c.kept)});
        ASSERT_EQ(phc.BankCount(), 2);
        EXPECT_EQ(phc.BankRows().RowCount(), 2);
        EXPECT_EQ(phc.GetPrgData(0, 0), SampleData(3000, "Ph 0-0"));
        EXPECT_EQ(phc.GetPrgData(1, c.lastWhole - 1),
                  SampleData(unsigned(3000 + 128 + c.lastWhole - 1), "Ph 1-" + std::to_string(c.lastWhole - 1)));
        for (int p = c.lastWhole; p < 128; ++p)
            EXPECT_EQ(phc.GetPrgData(1, p), SampleData(99, "Init Program", 0)) << p;
    }
    TestDialogs().answer = nullptr;
}

// A library file cut right after its end marker, chosen with LOAD and IMPORT: its programs are
// kept and the lost category names are told as at start-up.
TEST_F(ShippedLibrary, ALibraryFileWithoutItsCategoryNamesIsToldLikeTheAutoSave)
{
    std::string chosen = appDir + "names-cut.m_l";
    TestDialogs().answer = [&chosen](bool, const std::string&, const FileType*, const std::string&) {
        return std::optional<std::string>(chosen);
    };
    ProgramLibrary source{TestSession(), TestLibrary(), TestLibrary()};
    for (int i = 0; i < 5; ++i) {
        Bytes r = SampleData(unsigned(4000 + i), "Named " + std::to_string(i), i);
        source.AddItem(r, i);
    }
    const Bytes whole = source.FileCollect();
    const Bytes end = ToBytes(ProgramLibrary::EndMarker);
    const auto at = std::search(whole.begin(), whole.end(), end.begin(), end.end());
    ASSERT_NE(at, whole.end());
    Write(chosen, ToString(Bytes(whole.begin(), at + long(end.size()))));
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    ASSERT_TRUE(host);
    auto* libw = dynamic_cast<LibraryPanel*>(host->Librarian());
    ASSERT_TRUE(libw);
    const std::string report = "This file is damaged or could not be read:\n" + chosen
                               + " (5 programs kept)\n\nWhat could be read of it is in use. Before a new one is saved, it is "
                                 "kept beside it under its name followed by \".damaged\".";
    for (ToolBarButtonView* b : {&Child<ToolBarButtonView>(*libw, "ButLibLoad"), &Child<ToolBarButtonView>(*libw, "ButLibImport")}) {
        messages.clear();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 9));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages, std::vector<std::string>{report});
    }
    EXPECT_EQ(Lib().TotalCount(), 10);
    TestDialogs().answer = nullptr;
}

// Files of other kinds chosen as the Phantom collection are refused by name; the collection
// and its lists stay as they were.
TEST_F(ShippedLibrary, OtherFilesChosenAsThePhantomCollectionAreRefused)
{
    std::string chosen;
    TestDialogs().answer = [&chosen](bool, const std::string&, const FileType*, const std::string&) {
        return std::optional<std::string>(chosen);
    };
    ASSERT_TRUE(bankWindow("m_File_PhantomBanks"));
    PhantomCollection& phc = TestApp().PhantomStore();
    const Bytes before = phc.FormatCollection();
    const int rows = phc.BankRows().RowCount();
    ASSERT_GT(rows, 0); // the panel shows the banks

    ProgramLibrary source{TestSession(), TestLibrary(), TestLibrary()};
    for (int i = 0; i < 514; ++i) {
        Bytes r = SampleData(unsigned(5000 + i), "Lib " + std::to_string(i), i % 32);
        source.AddItem(r, i % 32);
    }
    Bytes bank;
    for (int p = 0; p < 128; ++p) {
        const Bytes dump = ProgramFixtures::InitialProgramFile(SampleData(unsigned(6000 + p), "Bank " + std::to_string(p)));
        bank.insert(bank.end(), dump.begin(), dump.end());
    }
    Bytes noise(70000);
    std::mt19937 rng(7);
    for (uint8_t& b : noise)
        b = uint8_t(rng());
    const struct {
        const char* name;
        Bytes content;
    } files[] = {
        {"library.m_l", source.FileCollect()},
        {"bank.syx", bank},
        {"noise.virir_banks", noise},
        {"zeros.virir_banks", Bytes(70000, 0)},
        {"short.virir_banks", Bytes(200, 0x20)},
        // One program record is less than a bank: no collection, whole or cut.
        {"program.virir_banks", SampleData(77, "One Program")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        chosen = appDir + f.name;
        Write(chosen, ToString(f.content));
        messages.clear();
        ShippedBankPanels().MenuBar(2)->ActionNamed("ph_FileLoadBankCollectionFile")->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages, std::vector<std::string>{"This file is not a Virir Bank Collection:\n" + chosen
                                                     + "\n\nThe Phantom banks are unchanged."});
        EXPECT_EQ(phc.FormatCollection(), before);
        EXPECT_EQ(phc.BankRows().RowCount(), rows);
    }
    TestDialogs().answer = nullptr;
}

// A collection whose first program is named as the file's end-of-banks marker, written from the
// editor into Phantom slot 000, saved and loaded back through the Phantom view's File menu.
TEST_F(ShippedLibrary, ACollectionWhoseFirstProgramIsNamedEndofbanksLoads)
{
    PhantomCollection& phc = TestApp().PhantomStore();
    WriteDialog* w = WriteToPhantom(2, "Any", 4);
    ASSERT_TRUE(w);
    ASSERT_EQ(phc.BankCount(), 2);
    Child<WritePhantomContainer>(*w, "WritePhan").BankCombo()->SetListIndex(0);
    Child<WritePhantomContainer>(*w, "WritePhan").ProgramCombo()->SetListIndex(0);
    Child<QLineEdit>(Child<WritePhantomContainer>(*w, "WritePhan"), "NameEdit").setText("endofbanks");
    QTest::mouseClick(&Child<QPushButton>(*w, "OkButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    const Bytes first = phc.GetPrgData(0, 0);
    ASSERT_EQ(ToString(Bytes(first.begin() + 184, first.begin() + 200)), "endofbanks      ");

    const std::string chosen = appDir + "first-endofbanks.virir_banks";
    TestDialogs().answer = [&chosen](bool, const std::string&, const FileType*, const std::string&) {
        return std::optional<std::string>(chosen);
    };
    ASSERT_TRUE(bankWindow("m_File_PhantomBanks"));
    ShippedBankPanels().MenuBar(2)->ActionNamed("ph_FileSaveBankCollectionFile")->trigger();
    const Bytes saved = phc.FormatCollection();
    ASSERT_EQ(ToBytes(Read(chosen)), saved);
    // Changed since, then loaded back.
    ShippedBankPanels().MenuBar(2)->ActionNamed("ph_UserBankBank", 3)->trigger();
    ASSERT_EQ(phc.BankCount(), 3);
    messages.clear();
    ShippedBankPanels().MenuBar(2)->ActionNamed("ph_FileLoadBankCollectionFile")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(phc.FormatCollection(), saved);
    EXPECT_EQ(phc.BankRows().RowCount(), 2);
    TestDialogs().answer = nullptr;
}

// The shipped question box and file dialog go, modal, over the bank window while the user works
// in it, and over the main window otherwise.
TEST_F(ShippedLibrary, QuestionsAndFileDialogsGoOverTheWindowTheUserWorksIn)
{
    BankWindow* host = bankWindow("m_File_ProgramLibrary");
    ASSERT_TRUE(host && window);
    ASSERT_TRUE(ShippedQuestions() && TestDialogs().program);
    QWidget* over = nullptr;
    bool modal = false;
    // The next box's parent, then Escape closes it.
    const auto watchNextBox = [&over, &modal] {
        over = nullptr;
        QTimer::singleShot(0, [&over, &modal] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            over = box->parentWidget();
            modal = box->isModal();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    };
    const auto activate = [](QWidget* w) {
        w->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->isActiveWindow());
    };

    // Each time after the window is made active again: the platform gives the activation back
    // to no window when a box closes.
    activate(host);
    watchNextBox();
    EXPECT_FALSE(ShippedQuestions()->AskYesNo("Send to Rerez a4 Bank A?"));
    EXPECT_EQ(over, host);
    EXPECT_TRUE(modal);
    activate(host);
    watchNextBox();
    EXPECT_FALSE(TestDialogs().program->Choose(false, "Load Virir Programs", nullptr, ""));
    EXPECT_EQ(over, host);

    activate(window);
    watchNextBox();
    EXPECT_FALSE(ShippedQuestions()->AskYesNo("Send to Rerez a4 Bank A?"));
    EXPECT_EQ(over, window);
    activate(window);
    watchNextBox();
    EXPECT_FALSE(TestDialogs().program->Choose(true, "Save Virir Programs", nullptr, ""));
    EXPECT_EQ(over, window);
}
