#include "library/view/PhantomPanel.h"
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

QFont PixelFont(const char* family, int pixels)
{
    QFont f(QString::fromLatin1(family));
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
    QObject::connect(&b, &ToolBarButton::OpenMe, v, [&b, caption] {
        b.SetMe("", -1, 0);
        b.SetCaption(caption);
    });
    if (changed)
        QObject::connect(&b, &ToolBarButton::Changed, parent, std::move(changed));
    return v;
}
}

PhantomPanel::PhantomPanel(PhantomCollection& phc_, ProgramDrag* drag, QWidget* parent)
    : QWidget(parent), collection_(phc_), drag_(drag)
{
    setObjectName("PhantomPanel");
    setFixedSize(DesignWidth, DesignHeight);
    ButPhantomBanks = MakeButton(this, 7, 142, "PHANTOM BANKS", [this] { ShowPhantom(); });
    FactoryButton = MakeButton(this, 151, 142, "FACTORY BANKS", [this] { ShowFactory(); });
    EditButton = MakeButton(this, 335, 54, "EDIT", [this] { collection_.SendAndEdit(); });
    EditButton->setToolTip("Edit Current Program");
    Stat = MakeLabel(this, "-", QRect(8, 25, StatWidth, 16), PixelFont("System", 11), "#FFFFFF");
    LabelB = MakeLabel(this, "Banks:", QRect(6, 50, 106, 20), PixelFont("Helvetica", 12), "#F7F7F7");
    BankCombo = new PhantomListView(BankRows, PhantomListView::Look::Banks, this);
    BankCombo->setGeometry(6, 64, ListWidth, 106);
    FacList = new PhantomListView(FactoryRows, PhantomListView::Look::Banks, this);
    FacList->setGeometry(565, -115, ListWidth, 106);
    FacList->SetColumnWidths("38");
    FacList->hide();
    for (PhantomListView* list : {BankCombo, FacList})
        list->setFont(PixelFont("System", 12));
    LabelP = MakeLabel(this, "Programs:", QRect(6, 176, 106, 20), PixelFont("Helvetica", 12), "#F7F7F7");
    ProgramCombo = new PhantomListView(ProgRows, PhantomListView::Look::Programs, this);
    ProgramCombo->setGeometry(6, 203, ListWidth, 254);
    ProgramCombo->setFont(PixelFont("Helvetica", 11));

    for (int i = 0; i < 4; ++i) {
        FactoryRows.AddRow("");
        FactoryRows.SetCell(i, 1, "Factory Bank " + std::string(1, char('A' + i)));
    }
    BankRows.SelectionChanged = [this] { collection_.SelectBank(); };
    FactoryRows.SelectionChanged = [this] { collection_.ChangeFactoryList(FactoryRows.ListIndex()); };
    ProgramCombo->Renamed = [this](int row) { collection_.ExeRenamePhantomRow(row); };
    // The factory list's names can be typed over too; the collection stores nothing in the
    // factory mode, so the text stays only in the cell.
    for (PhantomListView* list : {BankCombo, FacList})
        list->Renamed = [this](int row) { collection_.ExeRenamePhantomBank(row); };
    ProgramCombo->CellClicked = [this](int row, int column) {
        if (column == 1)
            collection_.WriteProgram = row; // the program that Add Current Program replaces
        if (column == 2) {
            collection_.ExeChangeCategory();
        } else if (column == 3 && row >= 0 && row < PhantomCollection::Programs && collection_.BankPrograms[size_t(row)].Data) {
            // The program goes to the edit buffer; the editor stays where it is.
            if (ProgRows.ListIndex() != row)
                ProgRows.SetListIndex(row);
            const Program& p = collection_.BankPrograms[size_t(row)];
            collection_.Services().SendEdit(p);
            UpdateStatus("Sent: " + p.Name());
            PlayState::SetSilence(collection_.Session().Out());
        }
    };
    ProgramCombo->ContextClick = [this](QPoint p) { collection_.ConstructProgPopmenu(p.x(), p.y()); };
    // Programs are dragged out of the shown bank and dropped into it through the drag controller.
    ProgramCombo->DragRow = [this](const std::vector<int>& selected, int row) -> std::optional<std::string> {
        std::string text;
        if (!drag_ || !drag_->DragRowPhan(std::vector<int64_t>(selected.begin(), selected.end()), text, row))
            return std::nullopt;
        return text;
    };
    ProgramCombo->DragPicture = [this] {
        return drag_ ? drag_->PictureLines() : std::vector<std::string>{};
    };
    ProgramCombo->DragOver = [this](int row) {
        if (drag_)
            drag_->SourceB(0, row);
    };
    ProgramCombo->Drop = [this](const std::string& text) {
        if (drag_)
            drag_->DropToPhantom(text);
    };
    ProgramCombo->EnableProgramDrag();
    TimerStat.setSingleShot(true);
    TimerStat.setInterval(1000);
    connect(&TimerStat, &QTimer::timeout, this, [this] { Stat->setText(""); });

    collection_.Populate(&BankRows, &ProgRows);
    ShowPhantom();
}

void PhantomPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Another window may have bound its own lists meanwhile.
    if (collection_.Active)
        collection_.ReleaseLists(BankRows, ProgRows);
}

void PhantomPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

// Only the vertical layout follows the panel: the lists keep their width at any panel width.
void PhantomPanel::ResizeMe()
{
    const int bankRow = BankCombo->DefaultRowHeight(), progRow = ProgramCombo->DefaultRowHeight();
    LabelB->move(LabelB->x(), 50);
    BankCombo->setGeometry(BankCombo->x(), LabelB->y() + LabelB->height(), BankCombo->width(), bankRow * 4 + 2);
    FacList->setGeometry(FacList->x(), BankCombo->y(), FacList->width(), BankCombo->height());
    LabelP->move(LabelP->x(), BankCombo->y() + BankCombo->height());
    const int progTop = LabelP->y() + LabelP->height();
    // Whole rows only, truncated toward zero; a panel too low for one row keeps none.
    const int rows = std::max(0, (height() - progTop - 6) / progRow);
    ProgramCombo->setGeometry(ProgramCombo->x(), progTop, ProgramCombo->width(), rows * progRow + 2);
}

void PhantomPanel::ShowPhantom()
{
    collection_.Active = true;
    ProgramCombo->move(6, ProgramCombo->y());
    FacList->hide();
    FacList->move(-2000, FacList->y());
    BankCombo->move(ProgramCombo->x(), LabelB->y() + LabelB->height());
    BankCombo->show();
    // The write dialog may have bound its own lists meanwhile.
    if (collection_.ListBank != &BankRows)
        collection_.Populate(&BankRows, &ProgRows);
    else
        collection_.SelectBank();
    ProgramCombo->show();
    ResizeMe();
}

void PhantomPanel::ShowFactory()
{
    collection_.Active = false;
    ProgramCombo->move(6, ProgramCombo->y());
    if (collection_.ListBank != &BankRows)
        collection_.Populate(&BankRows, &ProgRows);
    BankCombo->hide();
    BankCombo->move(-2000, BankCombo->y());
    FacList->move(ProgramCombo->x(), LabelB->y() + LabelB->height());
    FacList->show();
    // Factory bank A, whatever row the factory list still has selected.
    collection_.ChangeFactoryList(0);
    ProgramCombo->show();
    ResizeMe();
}

void PhantomPanel::UpdateStatus(const std::string& text)
{
    TimerStat.start();
    Stat->setText(QString::fromStdString(text));
}

std::string PhantomPanel::FactorySelection() const
{
    if (!FacList->isVisible() || FactoryRows.ListIndex() < 0)
        return {};
    return FactoryRows.Cell(FactoryRows.ListIndex(), 1);
}
