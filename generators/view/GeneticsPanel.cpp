/*
 * Lets the user pick two parent programs, breeds a list of offspring from them and keeps chosen
 * ones in a second list. Source buttons fill the parent grids, whose selected rows Generate hands
 * to core_ together with the filter panel's engine; the panel then shows the rows core_ gives
 * back. The kept offspring live in links_.Results(), and SyncTopList brings the second list up to
 * them. The constructor makes the widgets, connects them and opens them, in that order;
 * ConstructMe and ResizeMe follow from the window.
 */
#include "generators/view/GeneticsPanel.h"
#include "model/ProgramNameText.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include "model/GeneratorResults.h"
#include "controls/view/ArrowButton.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ProgramGridView.h"
#include "controls/view/OffspringList.h"
#include "generators/GenSources.h"
#include "generators/GeneratorEngine.h"
#include "generators/GeneratorServices.h"
#include "generators/view/GenFiltersPanel.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/GenGridFill.h"
#include "generators/view/GenScrollBar.h"
#include "generators/view/PadControl.h"
#include "model/Program.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QScrollBar>

namespace {
// The indexes match those GenGridFill::FillFromSource takes, except 12, which is this panel's own
// and is handled in SourceChosen. Another index gives an empty caption.
const char* SourceCaption(int index)
{
    switch (index) {
    case 0: return "Bank U1";
    case 1: return "Bank U2";
    case 2: return "Bank U3";
    case 3: return "Bank U4";
    case 10: return "Arps";
    case 11: return "By Category";
    case 12: return "From Kids";
    }
    return "";
}

const char* FunctionCaption(int index)
{
    static const char* names[] = {"Mix", "Morph", "Mutate", "Random"};
    return index >= 0 && index < 4 ? names[index] : "";
}

// "Bank U1" to "Bank U4" fill their narrow buttons edge to edge at the buttons' own size: a
// point smaller leaves them clear of the edges.
void FitBankCaption(CommandButton& b)
{
    if (b.Index() >= 0 && b.Index() <= 3)
        b.SetFontSize(10);
}

// The rows come out in ascending order, whatever order they were selected in, and the result is
// empty without a selection.
std::vector<int> SelectedRows(OffspringList* list)
{
    std::vector<int> rows;
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Selected(r))
            rows.push_back(r);
    return rows;
}

void SetupOffspringList(OffspringList* list)
{
    list->SetColumnCount(2);
    list->SetDefaultRowHeight(20);
    list->SetMultipleSelection(true);
    // Scrolling per item makes the list's scroll value a row number, the unit GenScrollBar works
    // in. The list's own bars stay off because that bar takes the place of the vertical one.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
}

GeneticsPanel::GeneticsPanel(const std::shared_ptr<GeneratorServices>& links, GeneratorWindowServices& services, GenKeys& keys,
                             DoubleClicks& clicks, GridDrag::State& drag, QWidget* parent)
    : QWidget(parent), links_(*links), keys_(keys), core_(*links)
{
    resize(1191, 600);
    setFocusPolicy(Qt::NoFocus);

    autoA_ = new QCheckBox(this);
    autoA_->setObjectName("AutoA");
    autoA_->setGeometry(432, 5, 15, 15);
    autoA_->setChecked(true);
    autoA_->setToolTip("Sends selected program to Virir edit buffer for auditioning");

    auto dragNames = [this] { return links_.DragNames(); };
    // The member is assigned only after the list is made, so the lambda captures this and reads
    // topList_ when a drag asks for its text.
    topList_ = new OffspringList(this, {[this](int) -> std::optional<std::string> { return links_.DragTopKids(SelectedRows(topList_)); },
                                        dragNames});
    topList_->setObjectName("TopList");
    topList_->setGeometry(291, 270, 188, 272);
    SetupOffspringList(topList_);
    kids_ = new OffspringList(this, {[this](int) -> std::optional<std::string> { return links_.DragKids(SelectedRows(kids_)); }, dragNames});
    kids_->setObjectName("Kids");
    kids_->setGeometry(5, 270, 188, 272);
    SetupOffspringList(kids_);

    filtersPanel_ = new GenFiltersPanel(links, services.AddToWindow(), this);
    filtersPanel_->setGeometry(534, 0, 364, 556);

    topListScrollBar_ = new GenScrollBar(this, nullptr, topList_);
    topListScrollBar_->setGeometry(483, 270, 16, 131);
    topListScrollBar_->hide();
    kidsScrollBar_ = new GenScrollBar(this, nullptr, kids_);
    kidsScrollBar_->setObjectName("KidsScrollBar");
    kidsScrollBar_->setGeometry(197, 270, 16, 131);
    kidsScrollBar_->hide();

    auto makeBut = [this](std::map<int, CommandButton*>& family, int index, int x, int y, int w, int h) {
        auto* b = new CommandButton(this, index);
        b->setGeometry(x, y, w, h);
        b->SetStyle(1);
        b->SetCommandFlag(0);
        // A placeholder that the OpenMe handlers below replace with the caption for the button's
        // index.
        b->SetCaption("BANKS");
        family[index] = b;
        return b;
    };
    makeBut(butM_, 0, 5, 28, 50, 18);
    makeBut(butM_, 1, 57, 28, 50, 18);
    makeBut(butM_, 10, 5, 49, 43, 18);
    makeBut(butM_, 11, 50, 49, 81, 18);
    makeBut(butD_, 0, 291, 28, 50, 18);
    makeBut(butD_, 1, 343, 28, 50, 18);
    makeBut(butD_, 10, 291, 49, 43, 18);
    makeBut(butD_, 11, 336, 49, 81, 18);
    makeBut(butGen_, 0, 6, 4, 102, 18);
    makeBut(butGen_, 1, 111, 4, 102, 18);
    makeBut(butGen_, 2, 216, 4, 102, 18);
    makeBut(butGen_, 3, 322, 4, 102, 18);

    motherGrid_ = new ProgramGridView(clicks, drag, *this, this);
    motherGrid_->setObjectName("MotherGrid");
    motherGrid_->setGeometry(5, 89, 208, 154);
    fatherGrid_ = new ProgramGridView(clicks, drag, *this, this);
    fatherGrid_->setObjectName("FatherGrid");
    fatherGrid_->setGeometry(291, 89, 208, 154);
    for (ProgramGridView* grid : {motherGrid_, fatherGrid_})
        grid->Model()->SetStyle(1);

    butCT_ = new CommandButton(this);
    butCT_->setObjectName("ButCt");
    butCT_->setGeometry(419, 250, 49, 16);
    butCT_->SetStyle(1);
    butCT_->SetCommandFlag(0);
    butCT_->setToolTip("Clear Top Offspring");

    toTopArrow_ = new ArrowButton(1, this);
    toTopArrow_->setObjectName("ToTopArrow");
    toTopArrow_->setGeometry(246, 270, 28, 84);
    toTopArrow_->hide();

    makeBut(butM_, 12, 133, 49, 80, 18);
    makeBut(butD_, 12, 419, 49, 80, 18);

    padC_ = new PadControl(*links, services, this);
    padC_->setObjectName("PadC");
    padC_->setGeometry(904, 79, 184, 364);

    makeBut(butM_, 2, 109, 28, 50, 18);
    makeBut(butM_, 3, 161, 28, 52, 18)->hide();
    makeBut(butD_, 2, 395, 28, 50, 18);
    makeBut(butD_, 3, 447, 28, 52, 18)->hide();
    // Runs after the last makeBut so that every button gets a name: index 12 in butM_ becomes
    // ButM12, index 0 in butGen_ becomes ButGen0.
    for (const auto& [family, name] : {std::pair{&butM_, "ButM"}, {&butD_, "ButD"}, {&butGen_, "ButGen"}})
        for (const auto& [index, b] : *family)
            b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index));

    // Wiring: every member of a family reaches the same handler with itself.
    for (const auto& entry : butM_) {
        // A named copy: lambdas may not capture a structured binding on every compiler.
        CommandButton* const b = entry.second;
        // OpenMe must be connected before the Open calls at the end of the constructor, or the
        // button would keep its placeholder caption.
        connect(b, &CommandButton::OpenMe, this, [b] {
            b->SetNewGen("", 0, 0);
            b->SetCaption(SourceCaption(b->Index()));
            b->SetStyle(112);
            FitBankCaption(*b);
        });
        connect(b, &CommandButton::Changed, this, [this, b] { ButMChanged(b); });
    }
    for (const auto& entry : butD_) {
        CommandButton* const b = entry.second;
        connect(b, &CommandButton::OpenMe, this, [b] {
            b->SetNewGen("", 0, 0);
            b->SetCaption(SourceCaption(b->Index()));
            b->SetStyle(112);
            FitBankCaption(*b);
        });
        connect(b, &CommandButton::Changed, this, [this, b] { ButDChanged(b); });
    }
    for (const auto& entry : butGen_) {
        CommandButton* const b = entry.second;
        connect(b, &CommandButton::OpenMe, this, [b] {
            b->SetNewGen("", 0, 0);
            b->SetCaption(FunctionCaption(b->Index()));
            b->SetStyle(112);
        });
        connect(b, &CommandButton::Changed, this, [this, b] { Generate(b->Index()); });
    }
    connect(butCT_, &CommandButton::OpenMe, this, [this] { butCT_->SetNewGen("Clear", -1, 0); });
    connect(butCT_, &CommandButton::Changed, this, &GeneticsPanel::ButCtChanged);
    connect(toTopArrow_, &ArrowButton::Action, this, &GeneticsPanel::AddKidToTopList);

    connect(topList_, &Listbox::Change, this, &GeneticsPanel::TopListChange);
    connect(topList_, &OffspringList::OpenMe, this, [this] { topList_->AcceptTextDrop(); });
    connect(topList_, &Listbox::DropObject, this, [this](const QString& text) { TopListDropObject(text.toStdString()); });
    connect(kids_, &Listbox::Change, this, &GeneticsPanel::KidsChange);
    // The wheel over a list moves its bar to the list's position as the wheel turns.
    connect(kids_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { kidsScrollBar_->SetPosition(v, true); });
    // The bar scrolls its list in turn, which can bring the signal back here; SetPosition returns
    // at once for the position it already holds, and that ends the exchange.
    connect(topList_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { topListScrollBar_->SetPosition(v, true); });

    // Opening: the buttons take their captions, the filter panel makes its engine, and the
    // two "Bank U4" buttons show.
    for (auto* family : {&butM_, &butD_, &butGen_})
        for (auto [index, b] : *family)
            b->Open();
    butCT_->Open();
    topList_->Open();
    kids_->Open();
    // Makes the engine that Generate dereferences without a test, so this has to happen before a
    // function button can be pressed.
    filtersPanel_->Open();
    padC_->EventOpen();
    butM_[3]->show();
    butD_[3]->show();
}

GeneticsPanel::~GeneticsPanel() = default;

// Both grids report here and are told apart by the address of their model; a grid that is not the
// mother's counts as the father's.
void GeneticsPanel::RowChosen(ProgramGrid& grid, int64_t row)
{
    &grid == motherGrid_->Model() ? MotherGridValueChanged(row) : FatherGridValueChanged(row);
}

std::string GeneticsPanel::Caption(const ProgramGrid& grid, int64_t row, int64_t column) const
{
    // A program that is missing or not whole shows an empty name, while its bank and number still
    // appear in column 0.
    return GenGridFill::Caption(grid, row, column, [this](const GenGridFill::Row& at) {
        auto prg = links_.BankProgram(at.Bank, at.Program);
        return prg && prg->IsWhole() ? prg->Name() : std::string();
    });
}

void GeneticsPanel::SourceChosen(ProgramGridView* grid, int index)
{
    ProgramGrid& g = *grid->Model();
    // The result is true also when the category menu was closed without a choice, so only an index
    // the shared sources do not know goes on to the test for 12.
    if (GenGridFill::FillFromSource(g, index, links_))
        return;
    // The genetics panel's own source: the kids of the last generation.
    if (index == 12)
        if (auto rows = GeneratorResults::PopulateFromKids(links_))
            GenGridFill::Fill(g, *rows);
}

void GeneticsPanel::ButMChanged(CommandButton* b) { SourceChosen(motherGrid_, b->Index()); }
void GeneticsPanel::ButDChanged(CommandButton* b) { SourceChosen(fatherGrid_, b->Index()); }

// Hands the chosen row's program to core_; a row outside the grid is ignored.
void GeneticsPanel::ParentChosen(ProgramGridView* grid, int64_t row)
{
    const ProgramGrid& g = *grid->Model();
    if (row < 0 || row >= int64_t(g.Programs().size()))
        return;
    // The check box has no handler of its own, so its state is copied to core_ here and in the two
    // list handlers, just before the call that follows.
    core_.SetAutoA(autoA_->isChecked());
    auto prg = links_.BankProgram(g.Banks()[size_t(row)], g.Programs()[size_t(row)]);
    core_.ParentChosen(prg);
}

void GeneticsPanel::MotherGridValueChanged(int64_t row) { ParentChosen(motherGrid_, row); }
void GeneticsPanel::FatherGridValueChanged(int64_t row) { ParentChosen(fatherGrid_, row); }

void GeneticsPanel::Generate(int64_t function)
{
    // No selected row, or a selection past the grid's rows, becomes nullopt. It is passed on as it
    // is, and core_ answers whether the function could run.
    auto slotOf = [](ProgramGridView* grid) -> std::optional<GeneticsCore::Slot> {
        const ProgramGrid& g = *grid->Model();
        const auto at = GenGridFill::RowAt(g, g.Row());
        if (!at)
            return std::nullopt;
        return GeneticsCore::Slot{at->Bank, at->Program};
    };
    // On false the panel leaves the kids already listed in place.
    if (!core_.Generate(*filtersPanel_->Engine(), function, slotOf(motherGrid_), slotOf(fatherGrid_)))
        return;
    kids_->DeleteAllRows();
    for (const auto& [number, name] : core_.KidsRows()) {
        kids_->AddRow({number, name});
        // Lets each row be painted as it is added. User input stays queued, so a click cannot
        // start another generation or change the list in the middle of the loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    kids_->setVisible(true);
    kids_->setFocus();
    toTopArrow_->setVisible(true);
    // The range is taken once all rows are in; SetMax also decides whether the bar shows.
    kidsScrollBar_->SetMax(true);
}

void GeneticsPanel::KidsChange()
{
    core_.SetAutoA(autoA_->isChecked());
    const int sel = kids_->ListIndex();
    // With nothing selected the index is negative, so the first cell is not read and core_ gets an
    // empty text.
    core_.KidsChange(sel, kids_->ListCount(), sel >= 0 ? kids_->Cell(sel, 0) : std::string());
}

void GeneticsPanel::TopListChange()
{
    core_.SetAutoA(autoA_->isChecked());
    core_.TopListChange(topList_->ListIndex(), topList_->ListCount());
}

void GeneticsPanel::SyncTopList()
{
    // Only the missing rows are appended: with 3 rows shown and 5 kept, indices 3 and 4 are added.
    // An empty entry still gets a row, with no name, so that list rows and TopKids indices stay
    // equal.
    for (int64_t i = topList_->ListCount(); i < links_.Results().TopKidsCount; ++i) {
        const auto& entry = links_.Results().TopKids[size_t(i)];
        topList_->AddRow({GeneticsCore::TopNumber(i), entry ? ProgramNameText::ShownUtf8(entry->Name()) : std::string()});
    }
    topListScrollBar_->SetMax(true);
}

bool GeneticsPanel::AddToTopOf(const Program& program)
{
    if (core_.AddToTopOf(program))
        SyncTopList();
    return false;
}

// The drag controller appends what it takes through AddToTopOf, which shows each new row.
void GeneticsPanel::TopListDropObject(const std::string& text)
{
    links_.DropOnTopKids(text);
}

void GeneticsPanel::ButCtChanged()
{
    core_.ButCtChanged();
    // With the list back at zero rows, the next SyncTopList starts again from index 0.
    topList_->DeleteAllRows();
}

void GeneticsPanel::AddKidToTopList()
{
    if (core_.AddKidToTopList())
        SyncTopList();
}

void GeneticsPanel::ConstructMe()
{
    loaded_ = true;
    // Both grids start on bank index 0, so there are rows to choose from before a source button is
    // pressed.
    GenGridFill::Fill(*motherGrid_->Model(), GeneratorResults::PopulateBank(0));
    GenGridFill::Fill(*fatherGrid_->Model(), GeneratorResults::PopulateBank(0));
    topList_->SetColumnWidths("45,170");
    kids_->SetColumnWidths("45,170");
}

void GeneticsPanel::ResizeMe(int64_t W, int64_t H)
{
    if (H < 10)
        return;
    setGeometry(0, 0, int(W), int(H));
    // The lists reach from their own top to 20 pixels above the bottom: a height of 640 and a top
    // of 270 give 350. If less than 10 is left, the lists and the filter panel keep their old
    // size.
    const int64_t L = height() - kids_->y() - 20;
    if (L < 10)
        return;
    kids_->resize(kids_->width(), int(L));
    kidsScrollBar_->resize(kidsScrollBar_->width(), int(L));
    topList_->resize(topList_->width(), int(L));
    topListScrollBar_->resize(topListScrollBar_->width(), int(L));
    // The lists must have their new height first, since SetMax counts the rows that fit in it.
    topListScrollBar_->SetMax(true);
    kidsScrollBar_->SetMax(true);
    const int64_t F = H - filtersPanel_->y() - 20;
    if (F < 10)
        return;
    filtersPanel_->ResizeMe(F);
}

// Besides hiding the panel, shrinks it and parks it to the left of the visible area. ResizeMe puts
// it back at 0, 0 in full size, so it has to run before the next showing.
void GeneticsPanel::HideMe()
{
    setVisible(false);
    resize(100, 100);
    move(-200, y());
}

Bytes GeneticsPanel::SavePad() { return padC_->SavePad(); }

void GeneticsPanel::LoadPad(const Bytes& record) { padC_->LoadPad(record); }

void GeneticsPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor(0x31, 0x31, 0x31));
    g.setPen(QColor(0xF7, 0xF7, 0xF7));
    QFont f = EditorFonts::Named("Helvetical");
    f.setPixelSize(11);
    g.setFont(f);
    auto right = [](const QWidget* w) { return w->x() + w->width(); };
    // The labels are placed from the controls they name, so a moved control takes its label along.
    // The last one starts 23 pixels from the check box's left edge, clear of its 15-pixel width.
    DrawnText::DrawLine(g, this, motherGrid_->x() + 8, motherGrid_->y() - 5, right(motherGrid_), "Mommy");
    DrawnText::DrawLine(g, this, fatherGrid_->x() + 8, fatherGrid_->y() - 5, right(fatherGrid_), "Daddy");
    DrawnText::DrawLine(g, this, kids_->x() + 8, kids_->y() - 5, right(kids_), "The Kids");
    DrawnText::DrawLine(g, this, topList_->x() + 8, topList_->y() - 5, right(topList_), "Top Offspring");
    DrawnText::DrawLine(g, this, autoA_->x() + 23, autoA_->y() + 12, filtersPanel_->x(), "Auto Audition");
}

void GeneticsPanel::keyPressEvent(QKeyEvent* e)
{
    // A key that a child widget leaves unused arrives here through Qt's propagation and may play a
    // note. If it does not, the base class passes it on to the parent.
    if (!keys_.KeyDown(e))
        QWidget::keyPressEvent(e);
}
