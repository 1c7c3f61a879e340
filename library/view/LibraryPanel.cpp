/*
 * Builds the panel that carries programs between the synth's banks and the library, with the bank
 * grid on the left, the arrows in the middle, and the category boxes and library list on the
 * right. The constructor creates and connects the controls; the first showing runs EventOpen, and
 * from then on each resize goes through ResizeMe. Handlers read the current bank, category and
 * selection when they run and pass the work on to the commands, the rules, the drag controller or
 * the panel services. Changes to a category made here end in ShowCurrentCategory, which reloads
 * the list. The rename field lies over a category box, and hiding it stores its text.
 */
#include "library/view/LibraryPanel.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include "model/view/TextFit.h"
#include "model/EditSession.h"
#include "controls/view/ArrowButton.h"
#include "controls/view/LedCheck.h"
#include "controls/view/Listbox.h"
#include "controls/view/ToolBarButtonView.h"
#include "library/LibraryPanelServices.h"
#include "library/LibraryPanelRules.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "library/ProgramDrag.h"
#include "library/view/CategoryBox.h"
#include "library/view/LibraryList.h"
#include "midi/EditBufferRequests.h"
#include "midi/ProgramReceive.h"
#include "model/ModelProfile.h"
#include "model/Program.h"
#include "model/BankDumps.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <algorithm>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace {
// Also given to the category boxes through BackColor, so that their ground matches the panel's.
constexpr uint32_t PanelColour = 0x282828;
// The library list's width in the layout, up to the panel's right edge at its design width.
constexpr int LibraryListWidth = 326;

// Shows the texts as a menu at the mouse pointer and waits for the choice. The result is the
// position in items, with separators counted: for Copy, "-", Paste the last one gives 2. Closing
// the menu without a choice gives -1.
int PopUpMenu(QWidget* at, const std::vector<std::string>& items)
{
    QMenu menu(at);
    std::vector<QAction*> actions;
    for (const std::string& t : items) {
        if (t == "-")
            menu.addSeparator();
        // Separators and empty texts get a null entry, which keeps the positions in actions equal
        // to those in items. An empty text therefore takes up a number but shows nothing.
        actions.push_back(t.empty() || t == "-" ? nullptr : menu.addAction(QString::fromStdString(t)));
    }
    QAction* chosen = menu.exec(QCursor::pos());
    // The null test matters: a dismissed menu leaves chosen null, which would otherwise match the
    // first separator.
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] && actions[i] == chosen)
            return int(i);
    return -1;
}

QLabel* MakeLabel(QWidget* parent, QRect r, int size, bool bold, uint32_t colour)
{
    auto* l = new QLabel("-", parent);
    l->setGeometry(r);
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(size);
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(p);
    return l;
}

// The rows a generic list has selected, ascending; none while it has no current row.
std::vector<int> SelectedRows(const Listbox* list)
{
    std::vector<int> rows;
    if (!list || list->ListIndex() < 0)
        return rows;
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Selected(r))
            rows.push_back(r);
    return rows;
}
}

// Makes a button 18 high whose real caption is set when it opens; until then it reads BANKS. The
// changed handler may be empty, and then nothing is connected for it.
ToolBarButtonView* LibraryPanel::MakeButton(int left, int top, int width, const std::string& caption, std::function<void()> changed)
{
    auto* v = new ToolBarButtonView(this);
    v->setGeometry(left, top, width, 18);
    ToolBarButton& b = *v->Model();
    b.SetCaption("BANKS");
    // The handler refers to the view's model and not to a local, so it may run long after this
    // method has returned. With the view as context, the connection ends with the view.
    connect(&b, &ToolBarButton::OpenMe, v, [&b, caption] {
        b.SetMe("", -1, 0);
        b.SetCaption(caption);
    });
    if (changed)
        connect(&b, &ToolBarButton::Changed, this, std::move(changed));
    return v;
}

LibraryPanel::LibraryPanel(EditSession& session, ProgramLibrary& library, ProgramDrag& drag, LibraryPanelServices& ops,
                           PrgGridOps& grid, QWidget* parent)
    : QWidget(parent), session_(session), library_(library), drag_(drag), ops_(ops), grid_(grid)
{
    // Set before anything is placed, since PlaceColumn at the end of the library side works from
    // the panel's width and height.
    resize(1010, 680);
    // The panel needs the focus to get key presses, which it offers to the note player first.
    setFocusPolicy(Qt::ClickFocus);

    // Bank side.
    transmitBankButton_ = MakeButton(207, 4, 65, "TRANSMIT", [this] { BankDumps::TransmitBank(session_.Questions(), session_.BankViews(), session_.Reception().CurrentBank()); });
    transmitBankButton_->setObjectName("ButTrans");
    receiveBankButton_ = MakeButton(140, 4, 65, "RECEIVE", [this] {
        ops_.ReceiveBank(session_.Reception().CurrentBank());
    });
    receiveBankButton_->setObjectName("ButRecv");
    bankAutoLoadSwitch_ = new LedCheckClassLb(this);
    bankAutoLoadSwitch_->setGeometry(154, 30, 130, 14);
    bankAutoLoadSwitch_->SetGroupType(1);
    bankAutoLoadSwitch_->setToolTip("If enabled, selected programs in the bank will be automatically sent to the edit buffer instead of "
                         "changing programs in the bank.");
    connect(bankAutoLoadSwitch_, &LedCheckClassLb::OpenMe, this, [this] {
        bankAutoLoadSwitch_->SetCaption("Use Loaded Data", 10);
    });
    loadDataButton_ = MakeButton(6, 4, 65, "LOAD", [this] {
        ops_.LoadBank(session_.Reception().CurrentBank());
    });
    loadDataButton_->setToolTip("Load Virir Data");
    saveBankButton_ = MakeButton(73, 4, 65, "SAVE", [this] {
        ops_.SaveBank(session_.Reception().CurrentBank());
    });
    saveBankButton_->setToolTip("Save Virir Bank");

    // Runs when a drag starts, not here, so it may name prgGrid_ although the grid is made only
    // below. Returning nothing means that there is no drag.
    auto dragRow = [this](int row) -> std::optional<std::string> {
        const std::vector<int> sel = SelectedRows(prgGrid_);
        std::string text = DragText::Bank; // the drag carries this list's own kind
        if (!drag_.DragRowPrg(std::vector<int64_t>(sel.begin(), sel.end()), text, session_.Reception().CurrentBank(), row))
            return std::nullopt;
        return text;
    };
    auto dragPicture = [this] { return drag_.PictureLines(); };
    prgGrid_ = grid_.Make(this, bankListHolder_, {dragRow, dragPicture});
    prgGrid_->setParent(this);
    prgGrid_->setGeometry(6, 78, 352, 544);
    prgGrid_->SetMultipleSelection(true);
    prgGrid_->AcceptTextDrop();
    connect(prgGrid_, &Listbox::DropObject, this, [this](const QString& text) {
        drag_.DropToBanks(text.toStdString(), session_.Reception().CurrentBank(), DragText::Bank);
    });
    // Both are watched because Qt sends key presses to the view itself but drag moves to its
    // viewport.
    prgGrid_->installEventFilter(this);
    prgGrid_->viewport()->installEventFilter(this);

    // Middle.
    arrowToLib_ = new ArrowButton(1, this);
    arrowToLib_->setObjectName("ButArrowToLib");
    arrowToLib_->setGeometry(363, 83, 34, 140);
    connect(arrowToLib_, &ArrowButton::Action, this, &LibraryPanel::ButArrowToLibAction);
    arrowToLib_->installEventFilter(this);
    arrowToBank_ = new ArrowButton(0, this);
    arrowToBank_->setObjectName("ButArrowToBank");
    arrowToBank_->setGeometry(363, 235, 34, 140);
    connect(arrowToBank_, &ArrowButton::Action, this, &LibraryPanel::ButArrowToBankAction);
    arrowToBank_->installEventFilter(this);
    notifyText_ = MakeLabel(this, QRect(444, 4, 172, 14), 10, false, 0xFFFFFF);
    notifyText_->setObjectName("NotifyText");
    // Watched only for the mouse entering it, which closes an open rename field.
    notifyText_->installEventFilter(this);

    // Library side.
    libGrid_ = new LibraryList(session_, library_, drag_, libraryListHolder_, this);
    // The height of 18 lasts only until ShowCurrentCategory fits the list to its rows.
    libGrid_->setGeometry(674, 46, LibraryListWidth, 18);
    // The click position is not needed, as the menu opens at the pointer. A dismissed menu passes
    // -1, which ListMenuChoice ignores.
    connect(libGrid_, &LibraryList::ContextClick, this, [this] {
        const auto items = ListMenuItems();
        if (!items.empty())
            ListMenuChoice(PopUpMenu(libGrid_, items));
    });
    connect(libGrid_, &LibraryList::DoubleClick, this, [this] {
        if (libGrid_->ListIndex() >= 0)
            ops_.RenameItem(int(library_.CurrentCategory()), libGrid_->ListIndex());
    });
    // Auto audition: a new choice of row goes to the edit buffer.
    connect(libGrid_, &LibraryList::Change, this, [this] {
        // Change also comes when the selection goes away, for example on a switch of category, so
        // the row has to be checked before sending.
        if (LibGridIsAuto() && libGrid_->ListIndex() >= 0)
            library_.SendItem(session_, libGrid_->ListIndex(), library_.CurrentCategory());
    });
    libraryAutoLoadSwitch_ = new LedCheckClassLb(this);
    libraryAutoLoadSwitch_->setObjectName("LibraryAutoLoadSwitch");
    libraryAutoLoadSwitch_->setGeometry(870, 26, 130, 18);
    libraryAutoLoadSwitch_->SetGroupType(1);
    libraryAutoLoadSwitch_->setToolTip("If enabled, selected library programs will be sent to automatically to the edit buffer, ");
    connect(libraryAutoLoadSwitch_, &LedCheckClassLb::OpenMe, this, [this] {
        libraryAutoLoadSwitch_->SetCaption("Auto Audition", 10);
    });
    connect(libraryAutoLoadSwitch_, &LedCheck::Clicked, this, &LibraryPanel::LibraryAutoLoadClicked);
    addCurrentButton_ = MakeButton(659, 4, 96, "ADD CURRENT", [this] { EditBufferRequests::ReqDumpToLib(session_); });
    addCurrentButton_->setObjectName("AddCurrentButton");
    addCurrentButton_->setToolTip("Add Current Preset to Library");
    newLibraryButton_ = MakeButton(762, 4, 60, "NEW", [this] { LibraryCommands::FunNewLibrary(library_); });
    loadLibraryButton_ = MakeButton(824, 4, 60, "LOAD", [this] { LibraryCommands::LoadLibraryPrgAs(library_); });
    loadLibraryButton_->setObjectName("ButLibLoad");
    saveLibraryButton_ = MakeButton(948, 4, 60, "SAVE", [this] { library_.FileSaveLibraryAs(""); });
    saveLibraryButton_->setObjectName("ButLibSave");
    categoryLabel_ = MakeLabel(this, QRect(674, 23, 170, 20), 16, true, 0xFFFFFF);
    categoryLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    importLibraryButton_ = MakeButton(886, 4, 60, "IMPORT", [this] { LibraryCommands::LoadLibraryPrgImportAs(library_); });
    importLibraryButton_->setObjectName("ButLibImport");

    // Category boxes; the panel places them when it opens.
    for (int i = 0; i < 32; ++i) {
        // The box gets the panel twice, as its source and as its parent. Each connection keeps its
        // own copy of i, which tells the shared handlers which category is meant.
        auto* box = new CategoryBox(i, *this, this);
        box->setObjectName(QStringLiteral("CatBox%1").arg(i));
        catBox_[size_t(i)] = box;
        connect(box, &CategoryBox::MouseDownOnName, this, [this, i] { CatBoxMouseDownName(i); });
        connect(box, &CategoryBox::MouseDownOnNumber, this, [this, i] { CatBoxMouseDownNum(i); });
        connect(box, &CategoryBox::Notify, this, [this, i](const std::string& t) { CatBoxNotify(i, t); });
        connect(box, &CategoryBox::PopUpName, this, [this, i](int x, int y) { CatBoxPopUpName(i, x, y); });
        connect(box, &CategoryBox::DropObject, this, [this, i](const std::string& text) { CatBoxDropObject(i, text); });
    }
    // Has to wait until here: it touches the grid, the arrows, all 32 boxes, the list, the
    // category label and the audition switch.
    PlaceColumn();

    // Bank buttons.
    for (int i = 0; i < 4; ++i) {
        auto* v = new ToolBarButtonView(this);
        // The buttons start at x 6, 87, 168 and 249, each 79 wide with a gap of 2.
        v->setGeometry(6 + 81 * i, 55, 79, 18);
        ToolBarButton& b = *v->Model();
        b.SetCaption("BANKS");
        connect(&b, &ToolBarButton::Changed, this, [this, i] { BankNoChanged(i); });
        // The buttons open at the panel's first showing, which clears their state, so the
        // current bank the window marked at its own opening is marked again here.
        connect(&b, &ToolBarButton::OpenMe, this, [this, &b, i] {
            b.SetMe("", -1, 0);
            b.SetCaption("BANK " + std::string(1, char('A' + i)));
            b.SetValue(i == session_.Reception().CurrentBank());
        });
        bankNo_[size_t(i)] = v;
    }

    catText_ = new QLineEdit(this);
    catText_->setObjectName("CatText");
    // Waits hidden above the panel's top edge; CatTextShow moves it over the box to be renamed.
    catText_->setGeometry(482, -30, 80, 22);
    catText_->hide();
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(11);
    catText_->setFont(f);
    QPalette p = catText_->palette();
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    catText_->setPalette(p);
    catText_->setAutoFillBackground(true);
    catText_->installEventFilter(this);

    // The height given here is provisional, since ResizeMe keeps this line at the bottom edge.
    stat_ = MakeLabel(this, QRect(3, 640, 348, 15), 10, false, 0xB7B7FF);
    stat_->setObjectName("Stat");
}

LibraryPanel::~LibraryPanel() = default;

// ---- Display and layout ----

std::string LibraryPanel::Caption(int category) const
{
    return library_.CategoryLabel(category);
}

std::string LibraryPanel::ItemCount(int category) const
{
    return LibraryCommands::CategorySizeText(library_, category);
}

uint32_t LibraryPanel::BackColor() const { return PanelColour; }

int LibraryPanel::CurrentCategory() const { return int(library_.CurrentCategory()); }

// Moves the arrows, boxes, list and category label for the panel's present size, changing neither
// the list's height nor any top but the boxes'. In a panel 1010 wide with the list starting at
// 674, the list gets 1010 - 674 - 6 = 330; below a panel width of 1006 the minimum of 326 takes
// over.
void LibraryPanel::PlaceColumn()
{
    const LibraryPanelRules::Placement p =
        LibraryPanelRules::Place(height(), prgGrid_->x(), prgGrid_->width(), arrowToLib_->width(), LibraryPanelRules::BoxWidth);
    arrowToLib_->move(p.ArrowsLeft, arrowToLib_->y());
    arrowToBank_->move(p.ArrowsLeft, arrowToBank_->y());
    for (int i = 0; i < 32; ++i) {
        CategoryBox* box = catBox_[size_t(i)];
        box->setFixedHeight(p.BoxHeight);
        box->move(p.BoxLeft[size_t(i)], p.BoxTop[size_t(i)]);
    }
    // The library list takes the panel's width right of the boxes; its buttons keep their places.
    libGrid_->setGeometry(p.LibLeft, libGrid_->y(), std::max(LibraryListWidth, width() - p.LibLeft - 6), libGrid_->height());
    // The category name is centred over the room up to the audition switch.
    categoryLabel_->setGeometry(p.LibLeft, categoryLabel_->y(), libraryAutoLoadSwitch_->x() - 4 - p.LibLeft, categoryLabel_->height());
    // Fitted after the label has its new width, as the room for the name has just changed.
    TextFit::Control(categoryLabel_);
}

// Runs once, at the first showing. It fills in what depends on the session's state, then lets
// ResizeMe settle the heights.
void LibraryPanel::EventOpen()
{
    // A model without a bank D keeps the fourth button in the array, only hidden, so loops over
    // the four buttons still work.
    if (!ops_.Profile().HasBankD())
        bankNo_[3]->hide();
    for (CategoryBox* b : catBox_)
        b->show();
    PlaceColumn();
    ShowCurrentBank();
    ShowCurrentCategory();
    ResizeMe();
}

void LibraryPanel::EventActivate()
{
    prgGrid_->setEnabled(true);
    libGrid_->setEnabled(true);
    // Brings the grid's row back in line with the session's current program, which may have
    // changed while another window was active.
    grid_.SetListIndex(prgGrid_, session_.Reception().CurrentProgram());
    // The focus goes to the panel and not to a list, so that typed keys reach keyPressEvent.
    setFocus();
}

void LibraryPanel::ResizeMe()
{
    prgGrid_->resize(prgGrid_->width(),
                     LibraryPanelRules::PrgGridHeight(height(), stat_->height(), prgGrid_->y(), prgGrid_->DefaultRowHeight()));
    // Pins the status line to the bottom: 15 high in a panel of 680, it sits at 665.
    stat_->move(stat_->x(), height() - stat_->height());
    // The column of boxes follows the height so that every category stays reachable.
    PlaceColumn();
}

// Renews what depends on the bank number, namely the two tooltips, and repaints the grid without
// touching its selection. Marking the bank button is left to MarkBank.
void LibraryPanel::ShowCurrentBank()
{
    const std::string synth = ops_.SynthName();
    receiveBankButton_->setToolTip(QString::fromStdString(LibraryPanelRules::RecvTag(session_.Reception().CurrentBank(), synth)));
    transmitBankButton_->setToolTip(QString::fromStdString(LibraryPanelRules::TransTag(session_.Reception().CurrentBank(), synth)));
    prgGrid_->viewport()->update();
}

void LibraryPanel::ShowCurrentCategory()
{
    const int64_t k = library_.CurrentCategory();
    // Comes first because the height below depends on the new row count. It also clears the list's
    // selection, so callers that still need the selected rows must fetch them before.
    libGrid_->FunDisplayCat(k);
    // The list fits its rows, no lower than the panel allows, and always has room for a drop.
    const int rh = libGrid_->DefaultRowHeight();
    // With rows of 48, five programs need 244. In a panel 680 high with the list at y 46 the limit
    // is 614, so twenty programs, which need 964, get 614 and scroll.
    const int h = std::min(libGrid_->ListCount() * rh + 4, LibGridGetParentHeight() - libGrid_->y() - 20);
    // An empty category would come out at 4; the minimum of one row makes it 52 with rows of 48.
    libGrid_->resize(libGrid_->width(), std::max(h, rh + 4));
    categoryLabel_->setText(QString::fromStdString(library_.CategoryLabel(k)));
    categoryLabel_->setToolTip({});
    TextFit::Control(categoryLabel_);
    // All boxes are repainted, because the highlight leaves one box and enters another and the
    // counts may have changed.
    for (CategoryBox* b : catBox_)
        b->RefreshMe();
}

void LibraryPanel::ShowImportProgress(int64_t done, int64_t total)
{
    // At 3 of 10 the progress is shown; once done reaches total the line returns to its idle dash.
    // Events are then processed so that the text appears while the import is still running.
    stat_->setText(done < total ? QString("Importing programs: %1 of %2").arg(done).arg(total) : QString("-"));
    // Input waits: a command in the middle of an import would work on a library half filled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LibraryPanel::MarkBank(int bank)
{
    // At most one button is lit; a bank outside 0..3 leaves all four dark.
    for (int j = 0; j < 4; ++j)
        bankNo_[size_t(j)]->Model()->SetValue(j == bank);
}

void LibraryPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!opened_) {
        // Raised before EventOpen, so that a second show event cannot open the panel again.
        opened_ = true;
        EventOpen();
    }
}

void LibraryPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Sizes set before the first showing are not followed here; EventOpen catches up with them.
    if (opened_)
        ResizeMe();
}

void LibraryPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(PanelColour));
    g.setPen(QColor::fromRgb(0xF5F5F5));
    QFont f = EditorFonts::Named("system");
    f.setPixelSize(13);
    g.setFont(f);
    // Hung on the controls around it: the line stands 8 above the bank buttons' top and is given
    // the x of the auto load switch.
    DrawnText::DrawLine(g, this, 10, bankNo_[0]->y() - 8, bankAutoLoadSwitch_->x(), "Banks: ");
}

void LibraryPanel::keyPressEvent(QKeyEvent* e)
{
    // A key that played a note ends here; the others take Qt's normal way.
    if (ops_.PlayNoteON(e->text().toStdString()))
        return;
    QWidget::keyPressEvent(e);
}

void LibraryPanel::mousePressEvent(QMouseEvent* e)
{
    // A press on the bare panel closes an open rename field and so stores the name.
    CatTextHide();
    QWidget::mousePressEvent(e);
}

void LibraryPanel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Qt sends this event on losing activation too, hence isActiveWindow. isWindow limits it to a
    // panel that is a window of its own.
    if (e->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        EventActivate();
}

// Watches the child controls for events the panel must act on. Apart from a key that played a
// note, events go on to the control they were meant for.
bool LibraryPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == prgGrid_) {
        // A key that played a note is swallowed, or the grid would act on it as well.
        if (e->type() == QEvent::Enter)
            PrgGridMouseEnter();
        else if (e->type() == QEvent::KeyPress && PrgGridKeyDown(static_cast<QKeyEvent*>(e)->text().toStdString()))
            return true;
    } else if (watched == prgGrid_->viewport() && e->type() == QEvent::DragMove) {
        // The event comes from the viewport, so its position fits indexAt without conversion.
        // Below the last row the drag controller is told -1.
        const QPoint pos = static_cast<QDragMoveEvent*>(e)->position().toPoint();
        const QModelIndex i = prgGrid_->indexAt(pos);
        drag_.SourceB(session_.Reception().CurrentBank(), i.isValid() ? i.row() : -1);
    } else if (e->type() == QEvent::Enter) {
        if (watched == arrowToLib_)
            ButArrowToLibMouseEnter();
        else if (watched == arrowToBank_)
            ButArrowToBankMouseEnter();
        else if (watched == notifyText_)
            NotifyTextMouseEnter();
    } else if (watched == catText_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // The field's keys become the codes CatTextKeyDown knows: 3 for the keypad's Enter, 13 for
        // Return, 0 for the rest.
        CatTextKeyDown(key == Qt::Key_Enter ? 3 : key == Qt::Key_Return ? 13 : 0);
    }
    return QWidget::eventFilter(watched, e);
}

// ---- Bank side ----

bool LibraryPanel::PrgGridIsAuto() const { return bankAutoLoadSwitch_->Value(); }
void LibraryPanel::PrgGridMouseEnter() { CatTextHide(); }
int LibraryPanel::PrgGridGetParentLeft() const { return mapToGlobal(QPoint(0, 0)).x(); }
int LibraryPanel::TopOnScreen() const { return mapToGlobal(QPoint(0, 0)).y(); }

bool LibraryPanel::PrgGridKeyDown(const std::string& key) { return ops_.PlayNoteON(key); }

void LibraryPanel::BankNoChanged(int index)
{
    // The bank is changed first, so that the display that follows works on the new one.
    ops_.ChangeCurrentBank(index);
    ops_.DisplayBanks();
}

// ---- Arrows ----

void LibraryPanel::ButArrowToLibMouseEnter()
{
    // Worked out each time the mouse enters, so the tip fits the bank and the rows selected at
    // that moment.
    arrowToLib_->setToolTip(QString::fromStdString(
        LibraryPanelRules::ToLibTag(session_, library_, session_.Reception().CurrentBank(), SelectedRows(prgGrid_))));
}

void LibraryPanel::ButArrowToLibAction()
{
    // Without a current row in the bank grid the arrow does nothing.
    if (prgGrid_->ListIndex() >= 0)
        AddFromBankToLib();
}

void LibraryPanel::AddFromBankToLib()
{
    LibraryPanelRules::AddFromBankToLib(session_, library_, session_.Reception().CurrentBank(), SelectedRows(prgGrid_));
}

void LibraryPanel::ButArrowToBankMouseEnter()
{
    arrowToBank_->setToolTip(
        QString::fromStdString(LibraryPanelRules::ToBankTag(session_.Reception().CurrentBank(), !libGrid_->SelectedRows().empty())));
}

void LibraryPanel::ButArrowToBankAction()
{
    // LibGridGetCurProgram gives the row of the bank grid, not of the library list; it is -1 when
    // none is selected there.
    LibraryCommands::FunWriteProgramsFromLib(session_, library_, session_.Reception().CurrentBank(), LibGridGetCurProgram(),
                                             libGrid_->SelectedRows());
}

void LibraryPanel::NotifyTextMouseEnter() { CatTextHide(); }

// ---- Library side ----

int LibraryPanel::LibGridGetCurProgram() const { return prgGrid_->ListIndex(); }
int LibraryPanel::LibGridGetParentHeight() const { return height(); }
bool LibraryPanel::LibGridIsAuto() const { return libraryAutoLoadSwitch_->Value(); }

void LibraryPanel::LibraryAutoLoadClicked()
{
    // Hiding and showing the list makes it paint again, so the send pictures come or go with the
    // switch. The selection stays.
    libGrid_->setVisible(false);
    libGrid_->setVisible(true);
}

// ---- Category boxes ----

void LibraryPanel::CatBoxMouseDownName(int i)
{
    if (!libGrid_->isEnabled())
        return;
    // A name being typed for another box is stored before the category changes. A press on the box
    // being renamed leaves the field open.
    if (catText_->isVisible() && categoryToChange_ != i)
        CatTextHide();
    LibraryCommands::SelectCurCat(library_, i);
    libGrid_->scrollToTop();
}

void LibraryPanel::CatBoxMouseDownNum(int)
{
    if (libGrid_->isEnabled())
        CatTextHide();
}

void LibraryPanel::CatBoxNotify(int i, const std::string& text)
{
    notifyText_->setText(QString::fromStdString(text + library_.CategoryLabel(i)));
}

// The coordinates are not used, because PopUpMenu opens at the pointer.
void LibraryPanel::CatBoxPopUpName(int i, int, int) { CatMenuChoice(i, PopUpMenu(catBox_[size_t(i)], CatMenuItems(i))); }

void LibraryPanel::CatBoxDropObject(int i, const std::string& text)
{
    // This exact text marks a drag from the library list itself. The rows to move are then the
    // ones selected in the list at the drop, not something read from the text.
    if (text == DragText::Lib)
        LibraryCommands::FunMoveRowsToCat(library_, libGrid_->SelectedRows(), i);
    else
        drag_.DropToLibList(library_, text, i, text);
}

std::vector<std::string> LibraryPanel::CatMenuItems(int i) const
{
    return LibraryPanelRules::CatMenuTexts(library_, i);
}

void LibraryPanel::CatMenuChoice(int i, int position)
{
    ProgramLibrary& l = library_;
    if (i < 0 || i >= ProgramLibrary::CatCount)
        return;
    switch (position) {
    case LibraryPanelRules::MenuPaste: {
        // The count and the buffer are kept apart, so the smaller one rules: a count of 5 with 3
        // programs in the buffer pastes 3.
        const int64_t n = std::min<int64_t>(l.CopyCount(), int64_t(l.CopyBuffer().size()));
        for (int64_t k = 0; k < n; ++k) {
            const Program& p = l.CopyBuffer()[size_t(k)];
            // Programs without data, or with a record of any size but 256 bytes, are passed over.
            if (p.Data() && p.Data()->size() == 256) {
                // AddItem is handed a copy, which leaves the copy buffer as it was for the next
                // paste.
                Bytes record = *p.Data();
                l.AddItem(record, i);
            }
        }
        // A single pasted program brings its category into view. With several, the list stays at
        // the category it was showing, and only its rows and the counts are renewed.
        if (l.CopyCount() == 1)
            l.SetCurrentCategory(i);
        ShowCurrentCategory();
        break;
    }
    case LibraryPanelRules::MenuClear:
        l.ClearCat(i);
        ShowCurrentCategory();
        break;
    case LibraryPanelRules::MenuRename:
        // Set before CatTextShow, which takes the box and the label from it.
        categoryToChange_ = i;
        CatTextShow();
        break;
    // Goes the same way as a typed name, so the default is checked, stored and shown like any
    // other.
    case LibraryPanelRules::MenuReset: RenameCategory(ProgramLibrary::DefaultCategory(i), i); break;
    default: break;
    }
}

// ---- Rename ----

void LibraryPanel::CatTextShow()
{
    // The range starts at 1, so category 0 never gets the field, although RenameCategory itself
    // accepts 0.
    if (categoryToChange_ < 1 || categoryToChange_ >= ProgramLibrary::CatCount)
        return;
    const CategoryBox* box = catBox_[size_t(categoryToChange_)];
    catText_->setText(QString::fromStdString(library_.CategoryLabel(categoryToChange_)));
    // Lies over the name part of the box and takes its height; the field is then raised because
    // the boxes are its siblings and could cover it.
    catText_->setGeometry(box->x(), box->y(), LibraryPanelRules::NameWidth, box->height());
    catText_->selectAll();
    catText_->show();
    catText_->raise();
    catText_->setFocus();
}

// Closing the field means storing its text; this method has no way to discard it. When the field
// is not visible nothing happens, so handlers may call it without asking first.
void LibraryPanel::CatTextHide()
{
    if (!catText_->isVisible())
        return;
    // The text and the category are read while the field still stands for them, then the field
    // goes.
    RenameCategory(catText_->text().toStdString(), categoryToChange_);
    catText_->hide();
}

bool LibraryPanel::CatTextKeyDown(int key)
{
    if (key == 3 || key == 13)
        CatTextHide();
    return false;
}

void LibraryPanel::RenameCategory(const std::string& name, int category)
{
    const std::string s = LibraryPanelRules::CategoryName(name);
    // A name with nothing left after CategoryName keeps the old label, so clearing the field and
    // closing it changes nothing.
    if (s.empty() || category < 0 || category >= ProgramLibrary::CatCount)
        return;
    library_.SetCategoryLabel(size_t(category), s);
    catBox_[size_t(category)]->RefreshMe();
    ShowCurrentBank();
    // The renamed category may be the one shown above the list. The reload also drops the list's
    // selection.
    ShowCurrentCategory();
}

// ---- Library list menu ----

std::vector<std::string> LibraryPanel::ListMenuItems() const
{
    return LibraryCommands::ListMenuTexts(library_, libGrid_->SelectedRows());
}

// choice is a position in ListMenuItems, separators included, so the cases must follow the order
// of those texts. Position 5 and the -1 of a dismissed menu do nothing.
void LibraryPanel::ListMenuChoice(int choice)
{
    ProgramLibrary& l = library_;
    // Taken once, up front: the commands can change the list, and cutting needs the same rows for
    // both of its steps.
    const std::vector<int64_t> rows = libGrid_->SelectedRows();
    switch (choice) {
    case 0: LibraryCommands::FunCopyProgramsFromLib(l, rows); break;
    case 1: LibraryCommands::AddCopiedProgramsToLibrary(l, l.CurrentCategory()); break;
    case 2:
        // Copied before they are deleted, since afterwards these row numbers would stand for other
        // programs.
        LibraryCommands::FunCopyProgramsFromLib(l, rows);
        LibraryCommands::FunDeleteRows(l, rows);
        break;
    case 3: LibraryCommands::FunDeleteRows(l, rows); break;
    case 4:
        // With several rows selected, only the lowest one is renamed.
        if (libGrid_->ListIndex() >= 0)
            ops_.RenameItem(int(l.CurrentCategory()), libGrid_->ListIndex());
        break;
    case 6: libGrid_->selectAll(); break;
    default: break;
    }
}
