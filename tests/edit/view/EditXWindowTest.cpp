#include "support/FakeEditorCommands.h"
#include "support/FreshSession.h"
#include "edit/PanelFixture.h"
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "models/KeyboardModel.h"
#include "app/view/SeqPanelSlots.h"
#include "support/TestCommands.h"
#include "model/EditorToolViews.h"
#include "edit/view/EditorWindows.h"
#include "support/TestSession.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ZeltLabel.h"
#include "edit/EditorWindowToolBar.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include "edit/view/OnLineIndicator.h"
#include "edit/view/WoodPanel.h"
#include "edit/MenuEdit.h"
#include "edit/view/MenuBarView.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <algorithm>
#include <QtGui/QAction>
#include "models/DesktopModel.h"
#include "support/Child.h"

namespace {
// No pen-mode menu and no note picker beside the windows.
struct NoTools final : EditorToolViews {
    int PenModeMenu(int, int) override { return -1; }
    EditViews::NotePicker* NotePicker(EditorViews&) override { return nullptr; }
    bool NotePickerOpen() const override { return false; }
};

class EditorWindowFixture : public PanelFixture {
protected:
    SeqPanelSlots sequencer;
    NoTools tools;
    WindowOwner<EditorWindow> mainOwner;
    std::unique_ptr<EditorWindows> windows;
    void SetUp() override
    {
        PanelFixture::SetUp();
        windows = std::make_unique<EditorWindows>(TestSession(), TestLink(), NoOpLinks(), sequencer, tools, mainOwner);
    }
    void TearDown() override
    {
        windows->Close();
        window = nullptr;
        TestCommands().Over().Command_ = nullptr;
        PanelFixture::TearDown();
    }
    EditorWindow* Open(bool wood)
    {
        TestSession().Run().WoodPanels = wood;
        window = &windows->Main();
        QCoreApplication::processEvents();
        return window;
    }
    static void Press(CommandButton* b)
    {
        ASSERT_TRUE(b);
        b->MouseDown(5, 5);
        b->MouseUp(5, 5);
    }
    EditorWindow* window = nullptr;
};

struct Expected {
    const char* caption;
    int64_t code;
    int left; // with the side panels on
};
const Expected row[] = {
    {"BANKS", -1, 87},     {"SEQUENCER", -1, 159}, {"RECEIVE", 71, 271}, {"SEND", 70, 343},
    {"WRITE", 104, 415},   {"GLOBALS", 106, 487},  {"SNAP", 800, 559},   {"MORPHER", 505, 631},
    {"GENETICS", 503, 703}, {"X-Y PAD", 741, 775}, {"Seq Template", 700, 847}, {"Draw Mode", 74, 929},
};
}

TEST(EditorWindowToolBar, RowStartsAfterTheWoodAndButtonsFollowTwoPixelsApart)
{
    for (bool wood : {true, false}) {
        const auto buttons = EditorWindowToolBar::Layout(wood, 33);
        ASSERT_EQ(buttons.size(), std::size(row));
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i].Caption, row[i].caption);
            EXPECT_EQ(buttons[i].Code, row[i].code);
            EXPECT_EQ(buttons[i].Left, row[i].left - (wood ? 0 : 33)) << row[i].caption;
        }
        EXPECT_EQ(buttons.back().Left + buttons.back().Width, wood ? 1009 : 976);
    }
    EXPECT_EQ(EditorWindowToolBar::StyleFor(RerezA4Model().Profile()), 1);
    EXPECT_EQ(EditorWindowToolBar::StyleFor(KeyboardModel().Profile()), 2);
    EXPECT_EQ(EditorWindowToolBar::StyleFor(DesktopModel().Profile()), 2);
    EXPECT_EQ(EditorWindowToolBar::StyleFor(UnknownModel(0x30).Profile()), 0);
}

TEST_F(EditorWindowFixture, OpeningWithSidePanelsLaysOutTheWindowAndItsToolBar)
{
    EditorWindow* w = Open(true);
    EXPECT_EQ(w->Content()->width(), 1216);
    EXPECT_EQ(Child<WoodPanel>(*w, "WoodL").x(), 0);
    EXPECT_EQ(Child<WoodPanel>(*w, "WoodR").x(), 1183);
    EXPECT_TRUE(Child<WoodPanel>(*w, "WoodR").isVisible());
    EXPECT_EQ(w->ProgramWidget()->x(), 33);
    EXPECT_EQ(w->StatOnLine()->x(), 34);
    EXPECT_EQ(w->windowTitle(), "Rerez a4 Quorvel");
    EXPECT_FLOAT_EQ(w->ScaleWN(), 1.0f);
    EXPECT_EQ(w->PanelMode(), 0);
    EXPECT_EQ(w->StatLab()->CaptionText(), "Trn");
    EXPECT_EQ(w->StatLab()->ForeColor(), 0xFFFFFFu);

    const CommandButton* inRow[] = {&Child<CommandButton>(*w, "TBarBank"), &Child<CommandButton>(*w, "TBarSeq"), w->TBar(0), w->TBar(1), &Child<CommandButton>(*w, "TBarWrite"), w->TBar(6),
                              w->TBar(2),     w->TBar(7),    w->TBar(8), w->TBar(13), w->TBar(9),     w->TBar(10)};
    for (size_t i = 0; i < std::size(row); ++i) {
        const CommandButton* b = inRow[i];
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Caption(), row[i].caption);
        EXPECT_EQ(b->CommandFlag(), row[i].code) << row[i].caption;
        EXPECT_EQ(b->x(), row[i].left) << row[i].caption;
        EXPECT_EQ(b->y(), 2);
        EXPECT_EQ(b->Style(), 1) << row[i].caption;
        EXPECT_EQ(b->isVisible(), i < 10) << row[i].caption;
    }
    for (int missing : {3, 4, 5, 14, -1})
        EXPECT_EQ(w->TBar(missing), nullptr);
    // Members 11 and 12 stay blank above the content area.
    for (int blank : {11, 12}) {
        EXPECT_TRUE(w->TBar(blank)->Caption().empty());
        EXPECT_LT(w->TBar(blank)->y(), 0);
    }

    // The Model menu shows only the x4 item, checked.
    MenuBarView* bar = &Child<MenuBarView>(*w, "MenuView");
    EXPECT_FALSE(bar->ActionNamed("ModelVirirDesktop")->isVisible());
    EXPECT_FALSE(bar->ActionNamed("ModelVirirKeyboard")->isVisible());
    EXPECT_TRUE(bar->ActionNamed("ModelRereza4")->isVisible());
    EXPECT_TRUE(bar->ActionNamed("ModelRereza4")->isChecked());
    bar->ActionNamed("ModelRereza4")->trigger();
    // The item's mark follows the menu model once chosen: still checked.
    EXPECT_TRUE(bar->ActionNamed("ModelRereza4")->isChecked());
}

TEST_F(EditorWindowFixture, WithoutSidePanelsTheWindowKeepsItsLayoutWidth)
{
    EditorWindow* w = Open(false);
    EXPECT_EQ(w->Content()->width(), 1150);
    EXPECT_FALSE(Child<WoodPanel>(*w, "WoodR").isVisible());
    EXPECT_EQ(w->ProgramWidget()->x(), 0);
    EXPECT_EQ(Child<CommandButton>(*w, "TBarBank").x(), 54);
    EXPECT_EQ(w->TBar(13)->x(), 742);
}

TEST_F(EditorWindowFixture, SequencerButtonSwitchesViewsAndItsCaptionFollows)
{
    EditorWindow* w = Open(true);
    const struct {
        int mode;
        const char* caption;
        bool seqButtons;
    } steps[] = {{1, "VOICE", true}, {0, "SEQUENCER", false}, {1, "VOICE", true}};
    for (const auto& s : steps) {
        Press(&Child<CommandButton>(*w, "TBarSeq"));
        EXPECT_EQ(w->PanelMode(), s.mode);
        EXPECT_EQ(Child<CommandButton>(*w, "TBarSeq").Caption(), s.caption);
        EXPECT_EQ(w->TBar(9)->isVisible(), s.seqButtons);
        EXPECT_EQ(w->TBar(10)->isVisible(), s.seqButtons);
    }
    // A release outside the button does nothing.
    Child<CommandButton>(*w, "TBarSeq").MouseDown(5, 5);
    Child<CommandButton>(*w, "TBarSeq").MouseUp(500, 5);
    EXPECT_EQ(w->PanelMode(), 1);
    // Home switches back, and the key is not used up.
    EXPECT_FALSE(w->EventKeyDown(Qt::Key_Home, QString()));
    EXPECT_EQ(w->PanelMode(), 0);
    EXPECT_EQ(Child<CommandButton>(*w, "TBarSeq").Caption(), "SEQUENCER");
}

// The status line stands clear of the right side panel whether the window was shown or not
// when it was laid out: a window manager may hand the window its size before it maps it.
TEST_F(EditorWindowFixture, TheStatusLineStandsAlikeLaidOutBeforeOrAfterTheWindowShows)
{
    EditorWindow* w = Open(true);
    w->hide();
    w->SetContentSize(1200, 686);
    w->show(); // the size reaches the window as it shows, before it is on screen
    QCoreApplication::processEvents();
    const QRect laidOutOnShowing = w->StatLab()->geometry();
    w->SetContentSize(1201, 686);
    QCoreApplication::processEvents();
    w->SetContentSize(1200, 686);
    QCoreApplication::processEvents();
    EXPECT_EQ(laidOutOnShowing, w->StatLab()->geometry());
    EXPECT_LE(laidOutOnShowing.right(), Child<WoodPanel>(*w, "WoodR").x() - 1);
    w->hide();
}

// The status line's place depends on the window's width alone, not on the sizes it went
// through: a window manager may give the window a smaller size first.
TEST_F(EditorWindowFixture, TheStatusLineComesBackToItsPlaceWhenTheWindowIsWideAgain)
{
    EditorWindow* w = Open(true);
    w->show();
    w->SetContentSize(1216, 686);
    QCoreApplication::processEvents();
    const QRect wide = w->StatLab()->geometry();
    w->SetContentSize(800, 686);
    QCoreApplication::processEvents();
    EXPECT_LT(w->StatLab()->x(), wide.x()) << "on a narrow window the line moves left";
    w->SetContentSize(1216, 686);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->StatLab()->geometry(), wide);
    w->hide();
}

TEST_F(EditorWindowFixture, ResizingScalesThePanelsByTheWidthWithOrWithoutSidePanels)
{
    const struct {
        bool wood;
        int width;
        float scale;
    } cases[] = {{true, 1520, 1.25f}, {false, 1725, 1.5f}, {true, 608, 0.5f}};
    for (const auto& c : cases) {
        windows->Close();
        EditorWindow* w = Open(c.wood);
        w->SetContentSize(c.width, 686);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->Content()->width(), c.width);
        EXPECT_FLOAT_EQ(w->ScaleWN(), c.scale) << c.width;
        EXPECT_EQ(w->ProgramWidget()->width(), int(1150 * c.scale));
        // The tool bar is not scaled where its row has room; on a window drawn smaller its
        // buttons narrow alike, and in either view the row ends where the side panel begins.
        EXPECT_EQ(Child<CommandButton>(*w, "TBarBank").width(), c.width >= 1216 ? 70 : 30) << c.width;
        const int end = c.wood ? Child<WoodPanel>(*w, "WoodR").x() : w->Content()->width();
        for (int view : {1, 0}) {
            if (w->PanelMode() != view)
                Press(&Child<CommandButton>(*w, "TBarSeq"));
            CommandButton* last = w->TBar(view == 1 ? 10 : 13);
            EXPECT_LT(last->geometry().right(), end) << c.width << ", view " << view;
            EXPECT_EQ(last->width(), w->TBar(view == 1 ? 9 : 7)->width()) << "narrowed alike";
            if (w->StatLab()->y() < last->geometry().bottom()) {
                EXPECT_LE(w->StatLab()->geometry().right(), end - 1) << c.width << ", view " << view;
            }
        }
    }
}

// Both limits hold for the content area below the menu bar, the smallest as the largest.
TEST_F(EditorWindowFixture, ContentAreaStaysWithinItsLimitsBelowTheMenuBar)
{
    EditorWindow* w = Open(true);
    const struct {
        int width, height, contentWidth, contentHeight;
    } cases[] = {{1150, 10, 1150, 64}, {100, 686, 380, 0}, {1150, 5000, 1150, 1050}, {4000, 686, 1725, 686}};
    for (const auto& c : cases) {
        w->SetContentSize(c.width, c.height);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->Content()->width(), c.contentWidth) << c.width << " x " << c.height;
        // At its narrowest the menu bar may wrap onto a second row.
        if (c.contentHeight) {
            EXPECT_EQ(w->Content()->height(), c.contentHeight) << c.width << " x " << c.height;
        }
    }
}

TEST_F(EditorWindowFixture, ActivationHidesThePopupsAndArmsTheEditBufferRequest)
{
    EditorWindow* w = Open(true);
    SectionPopupWindow& section = windows->SectionPopup();
    section.ShowMe(1);
    QApplication::setActiveWindow(&section);
    ASSERT_TRUE(section.Up());
    TrackPopupWindow& track = windows->TrackPopup();
    track.ShowMe(1);
    QApplication::setActiveWindow(&track);
    ASSERT_TRUE(track.Up());
    Child<QTimer>(*w, "EditRequestTimer").stop();
    w->EventActivate();
    EXPECT_FALSE(section.Up());
    EXPECT_FALSE(section.isVisible());
    EXPECT_FALSE(track.Up());
    EXPECT_FALSE(track.isVisible());
    EXPECT_TRUE(Child<QTimer>(*w, "EditRequestTimer").isActive());
    EXPECT_TRUE(Child<QTimer>(*w, "EditRequestTimer").isSingleShot());
    EXPECT_EQ(Child<QTimer>(*w, "EditRequestTimer").interval(), 100);
}

// A press on the window while another one is active acts after the window's activation, which
// the window system may hand on only after the press (no window manager): the activation runs at
// the press then, and once.
TEST_F(EditorWindowFixture, APressWhileAnotherWindowIsActiveRunsTheActivationFirstAndOnce)
{
    EditorWindow* w = Open(true);
    ASSERT_TRUE(w->windowHandle());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(w->isActiveWindow());
    // The section pop-up up, as its activation marks it: the main window's activation puts it down.
    SectionPopupWindow& section = windows->SectionPopup();
    auto armed = [&] {
        section.ShowMe(1);
        QApplication::setActiveWindow(&section);
        Child<QTimer>(*w, "EditRequestTimer").stop();
    };
    auto pressOnTheWood = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 300), w->mapToGlobal(QPointF(5, 300)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->windowHandle(), &press);
    };

    armed();
    ASSERT_TRUE(section.Up());
    pressOnTheWood();
    EXPECT_FALSE(section.Up());
    EXPECT_TRUE(Child<QTimer>(*w, "EditRequestTimer").isActive());
    Child<QTimer>(*w, "EditRequestTimer").stop();
    QApplication::setActiveWindow(w); // the window system's activation, late
    ASSERT_TRUE(w->isActiveWindow());
    EXPECT_FALSE(Child<QTimer>(*w, "EditRequestTimer").isActive()) << "the activation ran twice";

    // Active, a press is a press only; the next activation runs as always.
    pressOnTheWood();
    EXPECT_FALSE(Child<QTimer>(*w, "EditRequestTimer").isActive());
    armed();
    ASSERT_TRUE(section.Up());
    QApplication::setActiveWindow(w);
    EXPECT_FALSE(section.Up());
    EXPECT_TRUE(Child<QTimer>(*w, "EditRequestTimer").isActive());
}

TEST_F(EditorWindowFixture, PopupsShowOneSectionOrTrackAtBaseSize)
{
    SectionPopupWindow* ea = &windows->SectionPopup();
    const struct {
        int section;
        const char* title;
        int x, y, w, h;
    } sections[] = {{1, "OSCILLATORS", 13, 1, 652, 156}, {5, "MODULATORS", 587, 164, 202, 319},
                    {10, "UNISON", 1008, 317, 130, 166}};
    for (const auto& s : sections) {
        ea->ShowMe(s.section);
        EXPECT_EQ(ea->windowTitle(), s.title);
        EXPECT_EQ(ea->size(), QSize(s.w, s.h));
        EXPECT_EQ(ea->ProgramWidget()->pos(), QPoint(-s.x, -s.y));
    }
    ea->ShowMe(11); // not a section: nothing changes
    EXPECT_EQ(ea->windowTitle(), "UNISON");
    ea->hide();

    TrackPopupWindow* sq = &windows->TrackPopup();
    sq->ShowMe(1);
    EXPECT_EQ(sq->size(), QSize(802, 165));
    sq->ShowMe(2);
    EXPECT_EQ(sq->windowTitle(), "SEQUENCER 2");
    EXPECT_EQ(sq->size(), QSize(612, 165));
    EXPECT_EQ(Child<QWidget>(*sq, "SequencerWidget").pos(), QPoint(-7, -166));

    // Activating the main window hides both and clears their flags.
    EditorWindow* w = Open(true);
    QApplication::setActiveWindow(sq);
    ASSERT_TRUE(sq->Up());
    w->EventActivate();
    EXPECT_FALSE(sq->isVisible());
    EXPECT_FALSE(sq->Up());
}

namespace {
// Remembers the rectangles a widget was asked to paint.
struct PaintLog : QObject {
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
    bool Whole(const QWidget* w) const
    {
        const QRect shown = w->visibleRegion().boundingRect();
        return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.contains(shown); });
    }
};
}

// A shown program reaches the screen: the window's repaint reaches the panel that holds the
// controls, not only the window behind it.
TEST_F(EditorWindowFixture, RepaintingTheWindowsRepaintsTheirWholePanels)
{
    EditorWindow* w = Open(true);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    SectionPopupWindow* pop = &windows->SectionPopup();
    pop->ShowMe(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pop));
    // Whatever the showing left to paint is painted now.
    w->repaint();
    pop->repaint();

    const struct {
        FrontPanel* panel;
        std::function<void()> repaint;
    } windows[] = {{w->ProgramWidget(), [w] { w->ReDraw(false); }}, {pop->ProgramWidget(), [pop] { pop->ReDraw(false); }}};
    for (const auto& c : windows) {
        PaintLog log;
        c.panel->installEventFilter(&log);
        c.panel->ParSetValue(3, 77, false, false); // into the panel's picture only
        c.repaint();
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.Whole(c.panel); }, 5000));
        c.panel->removeEventFilter(&log);
    }
    pop->hide();
}

// The windows are their owner's: they go with it, and the next session's owner makes its own,
// which draw and answer for that session.
TEST_F(EditorWindowFixture, WindowsGoWithTheirOwnerAndTheNextSessionGetsItsOwn)
{
    QPointer<EditorWindow> w = Open(false);
    QPointer<SectionPopupWindow> pop = &windows->SectionPopup();
    QPointer<TrackPopupWindow> track = &windows->TrackPopup();
    window = nullptr;
    windows.reset();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(pop.isNull());
    EXPECT_TRUE(track.isNull());

    EditSession& next = FreshSession(std::make_shared<DesktopModel>());
    windows = std::make_unique<EditorWindows>(next, TestLink(), NoOpLinks(), sequencer, tools, mainOwner);
    EXPECT_EQ(windows->MainMade(), nullptr);
    EditorWindow& again = windows->Main();
    EXPECT_EQ(&again.Session(), &next);
    EXPECT_EQ(windows->MainProgramPanel(), again.ProgramWidget());
    windows->SetStatusLine("");
    EXPECT_EQ(QColor(again.StatLab()->Picture().pixel(5, 7)), QColor(0xD2, 0x7B, 0x08));
    SectionPopupWindow& section = windows->SectionPopup();
    section.ShowMe(10);
    EXPECT_EQ(windows->PopupProgramPanel(), nullptr);
    QApplication::setActiveWindow(&section); // its activation marks it up
    EXPECT_EQ(windows->PopupProgramPanel(), section.ProgramWidget());
    EXPECT_EQ(section.windowTitle(), "ASSIGN");
    section.hide();
}
