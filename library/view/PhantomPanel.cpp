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
// The panel's width in its layout, and the lists' and the status line's widths in it.
constexpr int LayoutWidth = 396, ListWidth = 379, StatWidth = 383;

QFont PixelFont(const char* family, int pixels)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    return f;
}

QLabel* label(QWidget* parent, const char* text, const QRect& place, const QFont& font, const char* colour)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(place);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

// A drawn drop-down button in the standard look, captioned when it opens.
ToolBarButtonView* button(QWidget* parent, int left, int width, const std::string& caption, std::function<void()> changed)
{
    auto* v = new ToolBarButtonView(nullptr, parent);
    v->setGeometry(left, 4, width, 18);
    ToolBarButton& b = *v->Model();
    b.OpenMe = [&b, caption] {
        b.SetMe("", -1, 0);
        b.SetCaption(caption);
    };
    b.Changed = std::move(changed);
    return v;
}
}

PhantomPanel::PhantomPanel(PhantomCollection& phc_, QWidget* parent) : QWidget(parent), phc(phc_)
{
    setObjectName("PhantomPanel");
    setFixedSize(LayoutWidth, 466);
    ButPhantomBanks = button(this, 7, 142, "PHANTOM BANKS", [this] { ShowPhantom(); });
    But_Factory = button(this, 151, 142, "FACTORY BANKS", [this] { ShowFactory(); });
    But_Edit = button(this, 335, 54, "EDIT", [this] { phc.SendAndEdit(); });
    But_Edit->setToolTip("Edit Current Program");
    Stat = label(this, "-", QRect(8, 25, StatWidth, 16), PixelFont("System", 11), "#FFFFFF");
    label(this, "Banks:", QRect(6, 46, 106, 18), PixelFont("Helvetica", 12), "#F7F7F7");
    Combo_Bank = new PhantomListView(BankRows, PhantomListView::Look::Banks, this);
    Combo_Bank->setGeometry(6, 64, ListWidth, 106);
    FacList = new PhantomListView(FactoryRows, PhantomListView::Look::Banks, this);
    FacList->setGeometry(-2000, 64, ListWidth, 106);
    FacList->SetColumnWidths("38");
    FacList->hide();
    for (PhantomListView* list : {Combo_Bank, FacList})
        list->setFont(PixelFont("System", 12));
    label(this, "Programs:", QRect(6, 176, 106, 20), PixelFont("Helvetica", 12), "#F7F7F7");
    Combo_Prog = new PhantomListView(ProgRows, PhantomListView::Look::Programs, this);
    Combo_Prog->setGeometry(6, 203, ListWidth, 254);
    Combo_Prog->setFont(PixelFont("Helvetica", 11));

    for (int i = 0; i < 4; ++i) {
        FactoryRows.AddRow("");
        FactoryRows.SetCell(i, 1, "Factory Bank " + std::string(1, char('A' + i)));
    }
    BankRows.SelectionChanged = [this] { phc.SelectBank(); };
    FactoryRows.SelectionChanged = [this] { phc.ChangeFactoryList(FactoryRows.ListIndex()); };
    Combo_Prog->Renamed = [this](int row) { phc.ExeRenamePhantomRow(row); };
    Combo_Bank->Renamed = [this](int row) { phc.ExeRenamePhantomBank(row); };
    Combo_Prog->CellClicked = [this](int row, int column) {
        if (column == 1)
            phc.phan_PROG = row; // the program that Add Current Program replaces
        if (column == 2) {
            phc.ExeChangeCategory();
        } else if (column == 3 && row >= 0 && row < PhantomCollection::Programs && phc.PHAN_P[size_t(row)].Data) {
            // The program goes to the edit buffer; the editor stays where it is.
            if (ProgRows.ListIndex() != row)
                ProgRows.SetListIndex(row);
            const Program& p = phc.PHAN_P[size_t(row)];
            phc.Srv.SendEdit(p);
            UpdateStatus("Sent: " + p.Name());
            PlayState::SetSilence(phc.Session().Out());
        }
    };
    Combo_Prog->ContextClick = [this](QPoint p) { phc.ConstructProgPopmenu(p.x(), p.y()); };
    // Programs are dragged out of the shown bank and dropped into it through the drag controller.
    Combo_Prog->DragRow = [this](const std::vector<int>& selected, int row) -> std::optional<std::string> {
        auto& drag = SessionProgramDrag::Of(phc.Session()).DragController;
        std::string text;
        if (!drag || !drag->DragRowPhan(std::vector<int64_t>(selected.begin(), selected.end()), text, row))
            return std::nullopt;
        return text;
    };
    Combo_Prog->DragPicture = [this] {
        return SessionProgramDrag::Of(phc.Session()).DragController ? SessionProgramDrag::Of(phc.Session()).DragController->PictureLines() : std::vector<std::string>{};
    };
    Combo_Prog->DragOver = [this](int row) {
        if (SessionProgramDrag::Of(phc.Session()).DragController)
            SessionProgramDrag::Of(phc.Session()).DragController->SourceB(0, row);
    };
    Combo_Prog->Drop = [this](const std::string& text) {
        if (SessionProgramDrag::Of(phc.Session()).DragController)
            SessionProgramDrag::Of(phc.Session()).DragController->DropToPhantom(text);
    };
    Combo_Prog->EnableProgramDrag();
    TimerStat.setSingleShot(true);
    TimerStat.setInterval(1000);
    connect(&TimerStat, &QTimer::timeout, this, [this] { Stat->setText(""); });

    phc.ACTIVE = true;
    phc.SetHomeLists(&BankRows, &ProgRows);
    phc.Populate(&BankRows, &ProgRows);
}

void PhantomPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Another window may have bound its own lists meanwhile.
    if (phc.ACTIVE)
        phc.ReleaseLists();
}

void PhantomPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A panel wider than its layout (alone in the window, or beside the library in a wide one)
    // gives the room to its lists, so no empty band stands beside them.
    const int extra = std::max(0, width() - LayoutWidth);
    for (PhantomListView* list : {Combo_Bank, FacList, Combo_Prog})
        list->resize(ListWidth + extra, list->height());
    Stat->resize(StatWidth + extra, Stat->height());
}

void PhantomPanel::ShowPhantom()
{
    phc.ACTIVE = true;
    FacList->hide();
    FacList->move(-2000, 64);
    Combo_Bank->move(6, 64);
    Combo_Bank->show();
    if (phc.LIST_BANK != &BankRows)
        phc.Populate(&BankRows, &ProgRows);
    else
        phc.SelectBank();
}

void PhantomPanel::ShowFactory()
{
    phc.ACTIVE = false;
    if (phc.LIST_BANK != &BankRows)
        phc.Populate(&BankRows, &ProgRows);
    Combo_Bank->hide();
    Combo_Bank->move(-2000, 64);
    FacList->move(6, 64);
    FacList->show();
    if (FactoryRows.ListIndex() == 0)
        phc.ChangeFactoryList(0);
    else
        FactoryRows.SetListIndex(0);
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
