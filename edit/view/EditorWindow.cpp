/*
 * Runs the main editor window: button row, status line, program and sequencer panels and the wood
 * sides. CreateControls gives them provisional places; EventOpen, which acts once, sets captions,
 * scale and final places, and resizes before it are ignored. After that a resize goes through
 * EventResized to ScaleALL, which is handed the window and its layout operations, and then to
 * PlaceRow, which fits the buttons and the status line. panelMode_ records which of the two panels
 * is chosen and has to be set before a switch is laid out.
 */
#include "edit/view/EditorWindow.h"
#include "midi/BankSelection.h"
#include "model/EditSession.h"
#include "edit/EditorCommand.h"
#include "model/RunState.h"
#include "midi/EditBufferRequests.h"
#include "midi/OnLineState.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ZeltLabel.h"
#include "edit/EditorWindowToolBar.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/TrackPopupWindow.h"
#include "edit/view/OnLineIndicator.h"
#include "edit/view/WoodPanel.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentLink.h"
#include "edit/EditorLinks.h"
#include "model/Program.h"
#include "edit/MenuEdit.h"
#include "model/view/WindowPlacement.h"
#include "edit/view/MenuBarView.h"
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <algorithm>
#include <cmath>

namespace {
// The content area paints the window's background by model byte.
class ContentArea : public QWidget {
public:
    explicit ContentArea(EditorWindow& window) : QWidget(&window), window_(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor c = EditorWindow::BackColour(window_.Session().Profile());
        // An unknown model has no background colour, and the area is then left unpainted.
        if (!c.isValid())
            return;
        QPainter p(this);
        p.fillRect(rect(), c);
    }

private:
    const EditorWindow& window_;
};

// Starting such a timer while it runs begins the wait again, so several quick starts end in one
// timeout. The parent deletes it.
QTimer* SingleShot(QObject* parent, int ms)
{
    auto* t = new QTimer(parent);
    t->setSingleShot(true);
    t->setInterval(ms);
    return t;
}
}

EditorWindow::EditorWindow(EditSession& session, InstrumentLink& link, EditorLinks& links, const SequencerSlot::Maker& sequencer,
                           ZeltCommand::Dispatcher& commands, ParameterControlViews& controls, EditorViews& views)
    : QMainWindow(nullptr), views_(views), session_(&session), link_(link), links_(links)
{
    // The menu bar first, then the window settings, then the controls.
    EditorWindowActions::AddMenuHandlers(handlers_, *this, links_);
    // Gets handlers_ after AddMenuHandlers has filled it.
    menuView_ = new MenuBarView(menuModel_, handlers_, this);
    menuView_->setObjectName("MenuView");
    // Must be in place before SetContentSize, which adds this bar's height to the window.
    setMenuBar(menuView_->Bar());

    setWindowTitle("Virir Quorvel");
    content_ = new ContentArea(*this);
    setCentralWidget(content_);
    SetContentSize(1150, 686);
    // Both limits are of the content area: the menu bar sits inside the window's frame here.
    const int menuHeight = menuBar()->sizeHint().height();
    // Without the menu bar's height added, the content could be squeezed to less than 64 pixels.
    setMinimumSize(380, 64 + menuHeight);
    // The widest content, 1725, is one and a half times the opening width of 1150.
    setMaximumSize(1725, 1050 + menuHeight);
    CreateControls(sequencer, commands, controls);
}

EditorWindow::~EditorWindow() = default;

// Callers give the content's size: with a bar 22 pixels high, a height of 686 makes the window
// 708.
void EditorWindow::SetContentSize(int width, int height) { resize(width, height + menuBar()->sizeHint().height()); }

void EditorWindow::CreateControls(const SequencerSlot::Maker& sequencer, ZeltCommand::Dispatcher& commands,
                                  ParameterControlViews& controls)
{
    QWidget* c = content_;
    // Started on each activation, so a quick run of activations ends in a single edit buffer
    // request.
    editRequestTimer_ = SingleShot(this, 100);
    editRequestTimer_->setObjectName("EditRequestTimer");
    connect(editRequestTimer_, &QTimer::timeout, this, &EditorWindow::RequestEditBuffer);

    sequencer_ = sequencer.Make(*session_, commands, views_, c);
    sequencer_.Widget->setObjectName("SequencerWidget");
    // Starts hidden and to the right of the 1150 pixel content; LayOutOnOpen moves it again.
    sequencer_.Widget->setGeometry(1160, 20, 1148, 690);
    sequencer_.Widget->hide();

    // The size is provisional, and the negative tops below keep the buttons above the visible
    // area. Those named in the toolbar layout get their real places when the window opens.
    auto makeBut = [c, &commands](int index, int left, int top) {
        auto* b = new CommandButton(commands, c, index);
        b->SetBounds(left, top, 66, 15);
        return b;
    };
    // tbar_ holds 0 to 2 and 6 to 13. Buttons 3, 4 and 5 have members of their own, so TBar
    // returns null for these three and ButtonOf has to be used.
    tbar_[0] = makeBut(0, 38, -53);
    tbar_[1] = makeBut(1, 91, -49);
    tbar_[2] = makeBut(2, 169, -49);
    tbarWrite_ = makeBut(3, 241, -58);
    tbarWrite_->setObjectName("TBarWrite");
    tbarBank_ = makeBut(4, 313, -58);
    tbarBank_->setObjectName("TBarBank");
    connect(tbarBank_, &CommandButton::Changed, this, &EditorWindow::TBarBankChanged);
    tbarSeq_ = makeBut(5, 391, -58);
    tbarSeq_->setObjectName("TBarSeq");
    connect(tbarSeq_, &CommandButton::Changed, this, &EditorWindow::TBarSeqChanged);
    const int lefts[] = {460, 528, 596, 666, 733, 802, 870};
    // Index 6 takes the first left, 460, and index 12 the last, 870.
    for (int i = 6; i <= 12; ++i)
        tbar_[i] = makeBut(i, lefts[i - 6], -49);

    // Made before the front panel, because the panel's constructor is given this label.
    statLab_ = new ZeltLabel(session_->Profile(), c);
    statLab_->SetBounds(statLabHome_, 4, 180, 14);
    StatLabOpen();
    programWidget_ = new FrontPanel(*session_, links_, commands, controls, views_, statLab_, c);
    programWidget_->setGeometry(0, 20, 1148, 667);
    statLab_->raise(); // above the panel, as when it was made after it
    woodL_ = new WoodPanel(c, 0);
    woodL_->setObjectName("WoodL");
    woodL_->setGeometry(-83, 0, 33, 687);
    woodR_ = new WoodPanel(c, 1);
    woodR_->setObjectName("WoodR");
    woodR_->setGeometry(-46, 0, 33, 687);
    woodR_->hide();
    tbar_[13] = makeBut(13, 940, -49);

    timerED_ = SingleShot(this, 1000);
    connect(timerED_, &QTimer::timeout, this, &EditorWindow::TimerEdAction);
    onLineRepaintTimer_ = SingleShot(this, 500);
    connect(onLineRepaintTimer_, &QTimer::timeout, this, &EditorWindow::TimerOnlineAction);
    statOnLine_ = new OnLineIndicator(session_->Reception(), session_->Requests(), c);
    statOnLine_->setGeometry(7, 0, 46, 14);
}

CommandButton* EditorWindow::TBar(int index) const
{
    // Uses find because operator[] would add a null entry for an unknown index, and PlaceRow walks
    // the whole map.
    const auto it = tbar_.find(index);
    return it == tbar_.end() ? nullptr : it->second;
}

CommandButton* EditorWindow::ButtonOf(int member) const
{
    // The toolbar layout names its buttons by member number. Three of these lead to separate
    // fields, the others are looked up in tbar_.
    switch (member) {
    case EditorWindowToolBar::BANK:
        return tbarBank_;
    case EditorWindowToolBar::SEQ:
        return tbarSeq_;
    case EditorWindowToolBar::WRITE:
        return tbarWrite_;
    default:
        return TBar(member);
    }
}

QColor EditorWindow::BackColour(const ModelProfile& p)
{
    // The colour is opaque whatever the top byte of PanelRgb holds, since QColor ignores the alpha
    // of a QRgb.
    return p.Known() ? QColor(QRgb(p.PanelRgb)) : QColor();
}

// ---- Control events ----

void EditorWindow::RequestEditBuffer() { EditorWindowActions::RequestEditBuffer(Session()); }
void EditorWindow::TBarBankChanged()
{
    BankSelection::ShowBanks(Session().BankViews());
}
void EditorWindow::TBarSeqChanged() { SwitchPanels(); }
void EditorWindow::StatLabOpen() { statLab_->InitializeMe("Trn", "System", 10, 0xFFFFFF, false, 0, 0x000000); }
void EditorWindow::TimerEdAction() { EditorWindowActions::TimerEdAction(*session_); }
void EditorWindow::TimerOnlineAction() { EditorWindowActions::TimerOnlineAction(*this, links_.Services()); }

// ---- Window events ----

void EditorWindow::EventOpen()
{
    if (opened_)
        return;
    // Set before the layout below, so that the resizes it causes already pass through
    // EventResized.
    opened_ = true;
    const ModelProfile& model = session_->Profile();
    // A negative left means that the model names no place, and the indicator stays where it was
    // made.
    if (model.OnLineLeft >= 0)
        statOnLine_->move(model.OnLineLeft, statOnLine_->y());
    if (model.WindowTitle)
        setWindowTitle(model.WindowTitle);
    scaleWN_ = 1.0f;
    LayOutOnOpen();

    MenuEdit& bar = menuModel_;
    if (auto item = bar.Find("ModelVirirDesktop"))
        item->Visible = false;
    if (auto item = bar.Find("ModelVirirKeyboard"))
        item->Visible = false;
    if (auto item = bar.Find("ModelRereza4"))
        item->Checked = true;
    // The changes above touch only the menu model; Sync carries them over to the real menu bar.
    menuView_->Sync();

    // The panels frame the 1150 pixel content. If Wood_Width were 30, the program panel would
    // start at 30, the right wood at 1180, and the content would be 1210 wide.
    if (session_->Run().WoodPanels) {
        const int ww = RunState::Wood_Width;
        woodL_->move(0, woodL_->y());
        woodR_->move(1150 + ww, woodR_->y());
        SetContentSize(1150 + 2 * ww, 686);
        programWidget_->move(ww, programWidget_->y());
        woodL_->setVisible(true);
        woodR_->setVisible(true);
    }
    // On a screen smaller than the window it opens as large as the screen holds, drawn
    // scaled; the menu bar keeps its height.
    WindowPlacement::OpenWithin(this, true, menuBar()->sizeHint().height());
    // The program is shown last, when the panels have their places. Without an edit program the
    // views keep their initial state.
    if (session_->EditProgram())
        ProgramDisplay::Display(*session_, views_, *session_->EditProgram(), false);
}

void EditorWindow::LayOutOnOpen()
{
    programWidget_->SetBounds(0, 20, 1150, 670);
    // Parked far to the left, so that PlaceRow does not count it as being on screen.
    SequencerPanelSetBounds(-4000, 20, 50, 50);
    setVisible(true);
    Initialize();

    const auto row = EditorWindowToolBar::Layout(session_->Run().WoodPanels, RunState::Wood_Width);
    for (const auto& b : row) {
        CommandButton* but = ButtonOf(b.Member);
        // A member of the layout without a button is passed over.
        if (!but)
            continue;
        but->SetMe(b.Caption, b.Code, b.BackColor, EditorWindowToolBar::BackColorDn, EditorWindowToolBar::ForeColor,
                   EditorWindowToolBar::UpFrame, EditorWindowToolBar::DnFrame, 0);
        but->SetJustific(1, 11, 0, 1);
        but->SetBounds(b.Left, EditorWindowToolBar::Top, b.Width, EditorWindowToolBar::Height);
        // Hidden entries are hidden, but the others are not shown explicitly: they keep the
        // visibility they had.
        if (b.Hidden)
            but->setVisible(false);
        but->setToolTip(QString::fromStdString(b.Tooltip));
    }
    const int64_t style = EditorWindowToolBar::StyleFor(session_->Profile());
    // Style 0 means that the model asks for none, and the buttons keep what SetMe gave them.
    if (style != 0) {
        // TBar gives null for 3 to 5, so those three follow by name after the loop. Buttons 11 and
        // 12 are not given the style.
        for (int i = 0; i <= 10; ++i)
            if (CommandButton* b = TBar(i))
                b->SetStyle(style);
        tbarBank_->SetStyle(style);
        tbarSeq_->SetStyle(style);
        tbarWrite_->SetStyle(style);
        tbar_[13]->SetStyle(style);
    }
}

void EditorWindow::Initialize()
{
    link_.ForgetNrpnNumber();
}

void EditorWindow::EventActivate()
{
    // An open note picker and pop-ups are closed when the user comes back to the main window,
    // before anything else reacts.
    if (views_.NotePickerOpen())
        if (EditViews::NotePicker* picker = views_.NotePicker())
            picker->CloseMe();
    if (views_.SectionPopupUp())
        emit session_->EditorEvents().HideSectionPopup();
    if (views_.TrackPopupUp())
        emit session_->EditorEvents().HideTrackPopup();
    // Restarts the 100 ms wait instead of asking at once, so only the last of several activations
    // leads to a request.
    editRequestTimer_->start();
    // The window itself takes the focus, so that key presses reach keyPressEvent.
    setFocus();
}

bool EditorWindow::EventKeyDown(int qtKey, const QString& text)
{
    if (qtKey == Qt::Key_Home) {
        SwitchPanels();
        // False lets the key go on to QMainWindow as well, although it has been acted on.
        return false;
    }
    if (qtKey == Qt::Key_Escape) {
        if (isFullScreen())
            SetFullScreen(false);
        return false;
    }
    // Keys that produce no text, such as Shift or the arrows, cannot play a note.
    if (text.isEmpty())
        return false;
    return EditorWindowActions::PlayKey(links_.Services(), text.toStdString());
}

void EditorWindow::EventResized()
{
    if (!opened_)
        return;
    // The scaling comes before PlaceRow, which reads the places of the side panel and the
    // sequencer that scaling can move.
    ParameterPaths::ScaleALL(*session_, *this, static_cast<float>(content_->width()));
    PlaceRow();
}

void EditorWindow::PlaceRow()
{
    constexpr int Width = 180, Top = 4;
    constexpr int Least = 156; // the room the longest status ("Rec. NRPN Index: 116 Val: 127") takes
    // The row ends where the right side panel begins. In the program view the status line
    // stands on it after the buttons; the sequencer view's buttons fill the row, and the line
    // stands there while it has room, else under the row's right end.
    // The panel's own flag, not whether it is on screen: a window laid out before it shows (a
    // window manager may size it first) places the line as it will stand.
    const int panel = woodR_->isHidden() ? content_->width() : woodR_->x();
    const bool sequencerView = panelMode_ == 1;
    auto row = EditorWindowToolBar::Layout(session_->Run().WoodPanels, RunState::Wood_Width);
    // The last argument is the right limit of the row. With panel at 1150 the program view stops
    // at 990, leaving 4 pixels of gap and 156 for the status line; the sequencer view gives up
    // only the gap.
    EditorWindowToolBar::FitRow(row, sequencerView, sequencerView ? panel - EditorWindowToolBar::Gap : panel - 4 - Least);
    for (const auto& b : row)
        if (CommandButton* but = ButtonOf(b.Member))
            but->SetBounds(b.Left, EditorWindowToolBar::Top, b.Width, EditorWindowToolBar::Height);
    // The buttons the row shows (those the layout leaves out stand above the window).
    auto onRow = [this](const CommandButton* b) { return b && !b->isHidden() && b->geometry().intersects(content_->rect()); };
    // Finds the first free pixel after the buttons. QRect::right() is the last pixel inside, hence
    // the 1 added below: left 100 and width 60 give right 159 and an end of 160.
    int toolbarEnd = 0;
    for (const auto& [index, button] : tbar_)
        if (onRow(button))
            toolbarEnd = std::max(toolbarEnd, button->geometry().right() + 1);
    for (CommandButton* button : {tbarWrite_, tbarBank_, tbarSeq_})
        if (onRow(button))
            toolbarEnd = std::max(toolbarEnd, button->geometry().right() + 1);
    // The line stands at its place while it fits; on a window drawn smaller it moves left, and
    // back once the window is wide again, whatever sizes the window went through.
    int left = std::max(toolbarEnd + 4, std::min(statLabHome_, panel - Width));
    int top = Top;
    // Being shown is not enough: a panel parked at -4000 is not hidden either, so it must also
    // overlap the content.
    const bool sequencer = sequencer_.Widget && !sequencer_.Widget->isHidden() && sequencer_.Widget->geometry().intersects(content_->rect());
    // With panel at 1000 and left at 860 just 140 pixels remain, fewer than 156. In the sequencer
    // view the line then moves to 1000 - 180 - 4 = 816 and below the row.
    if (panel - left < Least && sequencer) {
        // Over the sequencer panel's empty top right corner.
        left = std::max(0, panel - Width - 4);
        top = sequencer_.Widget->y() + Top;
    }
    // The width is whatever is left before the side panel, at most 180: left 834 with panel 1000
    // gives 166. If the buttons reach past the panel, the clamp gives 0 instead of a negative
    // width.
    statLab_->SetBounds(left, top, std::clamp(panel - left, 0, Width), statLab_->height());
}

bool EditorWindow::EventCancelClose() { return EditorWindowActions::EventCancelClose(links_.Services()); }

void EditorWindow::SwitchPanels()
{
    if (panelMode_ == 1) {
        // Set before SwitchPrgSeq, since layout operations called from there can lead to PlaceRow,
        // which reads it.
        panelMode_ = 0;
        ParameterPaths::SwitchPrgSeq(*session_, *this, EditorCommand::ProgramView);
    } else {
        panelMode_ = 1;
        ParameterPaths::SwitchPrgSeq(*session_, *this, EditorCommand::SequencerView);
    }
}

void EditorWindow::SetBounds(int left, int top, int width, int height)
{
    // The position is that of the window's frame, while width and height are those of the content
    // area.
    move(left, top);
    SetContentSize(width, height);
}

void EditorWindow::SetSize(int width, int height) { SetContentSize(width, height); }

// ---- Framework events ----

void EditorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && opened_) {
        // eventFilter has already run this activation for the click that caused it. The flag is
        // used up here, so the next activation counts again.
        if (activatedAhead_)
            activatedAhead_ = false;
        else
            EventActivate();
    }
    QMainWindow::changeEvent(event);
}

void EditorWindow::showEvent(QShowEvent* event)
{
    // The presses on any of the window's controls pass its window first.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    QMainWindow::showEvent(event);
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a key that was played as a note stops here; the rest get Qt's normal handling.
    if (!EventKeyDown(event->key(), event->text()))
        QMainWindow::keyPressEvent(event);
}

void EditorWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    EventResized();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // When the closing is cancelled the window stays open and the program goes on. Otherwise the
    // quit is queued, so it runs after this handler has returned.
    if (EventCancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program.
    QTimer::singleShot(0, qApp, &QApplication::quit);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click activates the window before it acts (a contextual click on a section while its
    // pop-up is up first hides it, then shows the new section). Where the window system
    // activates the window only after handing on the click (no window manager), the activation
    // is run here first, and not again when it comes.
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress && opened_ && !isActiveWindow()) {
        // Run before the press is passed on, so open pop-ups are already closed when the control
        // beneath reacts.
        EventActivate();
        activatedAhead_ = true;
    }
    // The press is not swallowed: it still reaches the control that was clicked.
    return QMainWindow::eventFilter(watched, event);
}

// ---- Layout operations ----

int EditorWindow::WindowLeft() const { return content_->mapToGlobal(QPoint(0, 0)).x(); }

ParameterControl::Place EditorWindow::ControlPlace(int index) const
{
    // May be asked before CreateControls has made the panel; the answer is then an empty place.
    if (!programWidget_)
        return {};
    const FrontPanelLayout::Rect r = programWidget_->ControlRect(index);
    return {r.Left, r.Top, r.Width, r.Height};
}
// Measured at the top of the content area, below the frame's title and a menu bar inside the
// window.
int EditorWindow::WindowTop() const { return content_->mapToGlobal(QPoint(0, 0)).y(); }

void EditorWindow::ShowAndActivate()
{
    // Shown first, because a hidden window cannot be brought to the front or activated.
    show();
    raise();
    activateWindow();
}

void EditorWindow::TBarSetVisible(int index, bool visible)
{
    // Has no effect for 3 to 5, for which TBar returns null.
    if (CommandButton* b = TBar(index))
        b->setVisible(visible);
}

EditorHooks::ControlBounds EditorWindow::TBarBounds(int index) const
{
    CommandButton* b = TBar(index);
    if (!b)
        return {};
    return {b->x(), b->y(), b->width(), b->height()};
}

void EditorWindow::TBarSeqSet(const std::string& caption, int commandCode)
{
    tbarSeq_->SetCommandFlag(commandCode);
    tbarSeq_->SetCaption(caption);
}

void EditorWindow::StatLabSetLeft(int left)
{
    // Kept as the preferred place: PlaceRow may move the line left at once on a narrow window, and
    // brings it back here when there is room.
    statLabHome_ = left;
    statLab_->SetBounds(left, 4, 180, statLab_->height());
    PlaceRow();
}
int EditorWindow::SequencerPanelWidth() const { return sequencer_.Widget->width(); }
void EditorWindow::SequencerPanelSetLeft(int left) { sequencer_.Widget->move(left, sequencer_.Widget->y()); }
void EditorWindow::SequencerPanelSetBounds(int left, int top, int width, int height) { sequencer_.Widget->setGeometry(left, top, width, height); }
void EditorWindow::SequencerPanelScale(float factor)
{
    // The slot has two pointers, and its Panel may be null although its Widget exists; scaling is
    // then skipped.
    if (sequencer_.Panel)
        sequencer_.Panel->ScaleMe(factor);
}
void EditorWindow::SequencerPanelSetVisible(bool visible) { sequencer_.Widget->setVisible(visible); }
// False also while the main window itself is not shown, unlike the isHidden test in PlaceRow.
bool EditorWindow::SequencerPanelVisible() const { return sequencer_.Widget->isVisible(); }
void EditorWindow::SequencerPanelLeave()
{
    if (sequencer_.Panel)
        sequencer_.Panel->CloseMe();
}
void EditorWindow::SequencerPanelPickPenMode(int x, int y)
{
    if (sequencer_.Panel)
        sequencer_.Panel->SelectPenMode(x, y);
}
void EditorWindow::ProgramPanelSetLeft(int left) { programWidget_->move(left, programWidget_->y()); }
void EditorWindow::ProgramPanelSetVisible(bool visible) { programWidget_->setVisible(visible); }
void EditorWindow::ProgramPanelSetBounds(int left, int top, int width, int height) { programWidget_->SetBounds(left, top, width, height); }
void EditorWindow::ProgramPanelScale(float factor) { programWidget_->ScaleMe(factor); }
void EditorWindow::WoodLScaleMe(float factor) { woodL_->ScaleMe(factor); }
void EditorWindow::WoodRScaleMe(float factor) { woodR_->ScaleMe(factor); }
void EditorWindow::WoodRSetLeft(int left) { woodR_->move(left, woodR_->y()); }
void EditorWindow::ReDraw(bool)
{
    // The panels paint from pictures of their own: invalidating only the window leaves them
    // showing what they held before.
    update();
    // findChildren goes down through all levels, so widgets inside the panels are reached too.
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}
// Goes through closeEvent, so the closing can still be cancelled.
void EditorWindow::CloseWindow() { close(); }
bool EditorWindow::IsFullScreen() const { return isFullScreen(); }

void EditorWindow::RepaintOnLine() { StatOnLine()->Status(); }
void EditorWindow::SetFullScreen(bool on)
{
    // Leaving full screen uses showNormal, which also ends a maximised state.
    if (on)
        showFullScreen();
    else
        showNormal();
}
