/*
 * Builds a fixed-size panel of stacked lists and passes the clicks, renames and drags made in them
 * to the collection and the drag controller. Two bank lists share the upper place: one shows while
 * the other waits, hidden and outside the panel, and ShowPhantom and ShowFactory swap them. Each
 * swap first tells the collection which mode is active, then has it choose a bank, and last runs
 * ResizeMe. Row selection arrives through the row lists' SelectionChanged signals, not through the
 * views' event handlers.
 */
#include "library/view/PhantomPanel.h"
#include "model/ProgramNameText.h"
#include "model/view/EditorFonts.h"
#include "model/EditSession.h"
#include "library/PhantomCollection.h"
#include "library/ProgramDrag.h"
#include "library/view/PhantomListView.h"
#include "controls/view/ToolBarButtonView.h"
#include "midi/PlayState.h"
#include <QLabel>
#include <algorithm>

namespace {
// The panel's design size, and the lists' and the status line's widths in it.
constexpr int DesignWidth = 392, DesignHeight = 462, ListWidth = 379, StatWidth = 383;

// Sized in pixels, not points, so that the text fits the panel's pixel layout at any screen
// resolution.
QFont PixelFont(const char* family, int pixels)
{
    QFont f = EditorFonts::Named(family);
    f.setPixelSize(pixels);
    return f;
}

QLabel* MakeLabel(QWidget* parent, const char* text, const QRect& place, const QFont& font, const char* colour)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(place);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

// A drawn drop-down button in the standard look, captioned when it opens.
ToolBarButtonView* MakeButton(QWidget* parent, int left, int width, const std::string& caption, std::function<void()> changed)
{
    auto* v = new ToolBarButtonView(parent);
    v->setGeometry(left, 4, width, 18);
    ToolBarButton& b = *v->Model();
    // v is the context object, so the connection ends with the button whose model b is. The
    // caption is captured by value because the callers pass temporaries.
    QObject::connect(&b, &ToolBarButton::OpenMe, v, [&b, caption] {
        b.SetMe("", -1, 0);
        b.SetCaption(caption);
    });
    if (changed)
        QObject::connect(&b, &ToolBarButton::Changed, parent, std::move(changed));
    return v;
}
}

PhantomPanel::PhantomPanel(PhantomCollection& phc_, ProgramDrag& drag, std::function<void(int row)> rename, QWidget* parent)
    : QWidget(parent), collection_(phc_), drag_(drag), rename_(std::move(rename))
{
    setObjectName("PhantomPanel");
    setFixedSize(DesignWidth, DesignHeight);
    butPhantomBanks_ = MakeButton(this, 7, 142, "PHANTOM BANKS", [this] { ShowPhantom(); });
    butPhantomBanks_->setObjectName("ButPhantomBanks");
    factoryButton_ = MakeButton(this, 151, 142, "FACTORY BANKS", [this] { ShowFactory(); });
    factoryButton_->setObjectName("FactoryButton");
    editButton_ = MakeButton(this, 335, 54, "EDIT", [this] { collection_.SendAndEdit(); });
    editButton_->setObjectName("EditButton");
    editButton_->setToolTip("Edit Current Program");
    stat_ = MakeLabel(this, "-", QRect(8, 25, StatWidth, 16), PixelFont("System", 11), "#FFFFFF");
    stat_->setObjectName("Stat");
    labelB_ = MakeLabel(this, "Banks:", QRect(6, 50, 106, 20), PixelFont("Helvetica", 12), "#F7F7F7");
    labelB_->setObjectName("LabelB");
    // The factory list's names can be typed over too; the collection stores nothing in the
    // factory mode, so the text stays only in the cell.
    PhantomListView::Events bankEvents;
    bankEvents.Renamed = [this](int row) { collection_.ExeRenamePhantomBank(row); };
    bankCombo_ = new PhantomListView(collection_.BankRows(), PhantomListView::Look::Banks, bankEvents, this);
    // Only the left edge and the width last. ShowPhantom, at the end of the constructor, runs
    // ResizeMe, which moves the top from 64 to 50 + 20 = 70 and makes the list four rows plus 2
    // pixels high.
    bankCombo_->setGeometry(6, 64, ListWidth, 106);
    facList_ = new PhantomListView(factoryRows_, PhantomListView::Look::Banks, bankEvents, this);
    facList_->setObjectName("FacList");
    facList_->setGeometry(565, -115, ListWidth, 106);
    facList_->SetColumnWidths("38");
    facList_->hide();
    for (PhantomListView* list : {bankCombo_, facList_})
        list->setFont(PixelFont("System", 12));
    labelP_ = MakeLabel(this, "Programs:", QRect(6, 176, 106, 20), PixelFont("Helvetica", 12), "#F7F7F7");
    PhantomListView::Events programEvents;
    programEvents.Renamed = [this](int row) { collection_.ExeRenamePhantomRow(row); };
    programEvents.CellClicked = [this](int row, int column) {
        if (column == 1)
            collection_.SetWriteProgram(row); // the program that Add Current Program replaces
        // In the send column the row is tested before the cast to size_t, because -1 would become
        // a huge index. A program without data is not sent.
        if (column == 2) {
            collection_.ExeChangeCategory();
        } else if (column == 3 && row >= 0 && row < PhantomCollection::Programs && collection_.BankPrograms()[size_t(row)].Data()) {
            // The program goes to the edit buffer; the editor stays where it is.
            if (collection_.ProgRows().ListIndex() != row)
                collection_.ProgRows().SetListIndex(row);
            const Program& p = collection_.BankPrograms()[size_t(row)];
            collection_.Services().SendEdit(p);
            UpdateStatus("Sent: " + ProgramNameText::ShownUtf8(p.Name()));
            PlayState::SetSilence(collection_.Session().Out());
        }
    };
    programEvents.ContextClick = [this](QPoint p) { collection_.ConstructProgPopmenu(p.x(), p.y(), rename_); };
    // Programs are dragged out of the shown bank and dropped into it through the drag controller.
    programEvents.DragRow = [this](const std::vector<int>& selected, int row) -> std::optional<std::string> {
        // DragRowPhan fills text and reports whether the rows may be dragged; a refusal becomes an
        // empty optional, which starts no drag.
        std::string text;
        if (!drag_.DragRowPhan(std::vector<int64_t>(selected.begin(), selected.end()), text, row))
            return std::nullopt;
        return text;
    };
    programEvents.DragPicture = [this] { return drag_.PictureLines(); };
    programEvents.DragOver = [this](int row) { drag_.SourceB(0, row); };
    programEvents.Drop = [this](const std::string& text) { drag_.DropToPhantom(text); };
    programCombo_ = new PhantomListView(collection_.ProgRows(), PhantomListView::Look::Programs, std::move(programEvents), this);
    programCombo_->setGeometry(6, 203, ListWidth, 254);
    programCombo_->setFont(PixelFont("Helvetica", 11));

    // Filled before SelectionChanged is connected, so adding the rows cannot call
    // ChangeFactoryList. The name goes into column 1, where FactorySelection reads it: i = 2 gives
    // 'A' + 2, hence Factory Bank C.
    for (int i = 0; i < 4; ++i) {
        factoryRows_.AddRow("");
        factoryRows_.SetCell(i, 1, "Factory Bank " + std::string(1, char('A' + i)));
    }
    connect(&collection_.BankRows(), &PhantomList::SelectionChanged, this, [this] { collection_.SelectBank(); });
    connect(&factoryRows_, &PhantomList::SelectionChanged, this, [this] { collection_.ChangeFactoryList(factoryRows_.ListIndex()); });
    timerStat_.setSingleShot(true);
    timerStat_.setInterval(1000);
    connect(&timerStat_, &QTimer::timeout, this, [this] { stat_->setText(""); });

    // Runs after the connections, so a bank selected while populating already reaches SelectBank.
    collection_.Populate();
    ShowPhantom();
}

PhantomPanel::~PhantomPanel() = default;

void PhantomPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

// Only the vertical layout follows the panel: the lists keep their width at any panel width.
void PhantomPanel::ResizeMe()
{
    // Works downwards, each top taken from the widget above, so the order matters. With 18-pixel
    // rows in both lists and a height of 462, the bank list spans 70 to 144, the programs start at
    // 164, and (462 - 164 - 6) / 18 = 16 rows give a height of 290. Each x is kept, so the parked
    // list stays out of sight.
    const int bankRow = bankCombo_->DefaultRowHeight(), progRow = programCombo_->DefaultRowHeight();
    labelB_->move(labelB_->x(), 50);
    bankCombo_->setGeometry(bankCombo_->x(), labelB_->y() + labelB_->height(), bankCombo_->width(), bankRow * 4 + 2);
    facList_->setGeometry(facList_->x(), bankCombo_->y(), facList_->width(), bankCombo_->height());
    labelP_->move(labelP_->x(), bankCombo_->y() + bankCombo_->height());
    const int progTop = labelP_->y() + labelP_->height();
    // Whole rows only, truncated toward zero; a panel too low for one row keeps none.
    const int rows = std::max(0, (height() - progTop - 6) / progRow);
    programCombo_->setGeometry(programCombo_->x(), progTop, programCombo_->width(), rows * progRow + 2);
}

// SetActive comes first so that SelectBank runs in the right mode. SelectBank is called directly
// because this method selects no row, and so cannot count on SelectionChanged.
void PhantomPanel::ShowPhantom()
{
    collection_.SetActive(true);
    programCombo_->move(6, programCombo_->y());
    facList_->hide();
    facList_->move(-2000, facList_->y());
    bankCombo_->move(programCombo_->x(), labelB_->y() + labelB_->height());
    bankCombo_->show();
    collection_.SelectBank();
    programCombo_->show();
    ResizeMe();
}

void PhantomPanel::ShowFactory()
{
    collection_.SetActive(false);
    programCombo_->move(6, programCombo_->y());
    bankCombo_->hide();
    bankCombo_->move(-2000, bankCombo_->y());
    facList_->move(programCombo_->x(), labelB_->y() + labelB_->height());
    facList_->show();
    // Factory bank A, whatever row the factory list still has selected.
    collection_.ChangeFactoryList(0);
    programCombo_->show();
    ResizeMe();
}

// Starting a running timer restarts it, so a text that soon follows another still gets its full
// 1000 ms before the label is cleared.
void PhantomPanel::UpdateStatus(const std::string& text)
{
    timerStat_.start();
    stat_->setText(QString::fromStdString(text));
}

// isVisible is also false while a parent is hidden, so the answer is empty then even in factory
// mode.
std::string PhantomPanel::FactorySelection() const
{
    if (!facList_->isVisible() || factoryRows_.ListIndex() < 0)
        return {};
    return factoryRows_.Cell(factoryRows_.ListIndex(), 1);
}
