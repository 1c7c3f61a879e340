/*
 * Lets the user exclude program parameters one by one in a grid or by group with LED boxes, and
 * keeps both kinds of choice in its own GeneratorEngine. The constructor only builds the controls;
 * Open creates the engine, lays out the LEDs and fills the grid, so it must run before the methods
 * that use the engine. The handlers for check boxes, LEDs and reset write to the engine and then
 * emit Changed, while LoadPref works the other way and sets the controls from the engine.
 */
#include "generators/view/GenFiltersPanel.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include "controls/view/LedCheck.h"
#include "controls/view/CommandButton.h"
#include "generators/GeneratorEngine.h"
#include "generators/GeneratorServices.h"
#include "generators/view/AddToWin.h"
#include "generators/view/FilterEntryGrid.h"
#include "generators/view/GenScrollBar.h"
#include "model/ParameterTable.h"

#include <QtGui/QPainter>
#include <cstdio>

namespace {
CommandButton* MakeButton(QWidget* parent, int x, int y, int w, int h)
{
    auto* b = new CommandButton(parent);
    b->setGeometry(x, y, w, h);
    b->SetStyle(1);
    b->SetCommandFlag(0);
    return b;
}

// Whether the model's entries reach filter group `group`; a model without a list keeps every filter.
bool ListReaches(const GeneratorEngine& engine, int64_t group)
{
    // The scan stops at the last usable entry or at the end of the list, whichever comes first, so
    // a group found only in later entries counts as not reached.
    const std::vector<int64_t>& groups = engine.EntryGroup();
    if (groups.empty())
        return true;
    for (int64_t i = 0; i <= engine.LastUsableEntry() && i < int64_t(groups.size()); ++i)
        if (groups[size_t(i)] == group)
            return true;
    return false;
}
}

GenFiltersPanel::GenFiltersPanel(std::shared_ptr<GeneratorServices> links, WindowOwner<AddToWin>& addTo, QWidget* parent)
    : QWidget(parent), links_(std::move(links)), addTo_(addTo)
{
    resize(397, 585);
    setFocusPolicy(Qt::NoFocus);

    // Creation order is the tab order.
    entryGrid_ = new FilterEntryGrid(*this, this);
    entryGrid_->setObjectName("EntryGrid");
    entryGrid_->setGeometry(144, 106, 194, 288);
    entryGrid_->SetColumnCount(3);
    entryGrid_->SetColumnWidths("30,18,170,0");
    entryGrid_->SetDefaultRowHeight(18);
    entryGrid_->SetTextFont("System");
    entryGrid_->SetTextSize(12);
    entryGrid_->SetGridLinesVertical(3);
    connect(entryGrid_, &FilterEntryGrid::CellAction, this, &GenFiltersPanel::PpGridCellAction);

    entryScrollBar_ = new GenScrollBar(this, nullptr, entryGrid_);
    entryScrollBar_->setObjectName("EntryScrollBar");
    entryScrollBar_->setGeometry(342, 106, 16, 100);

    resetBut_ = MakeButton(this, 25, 106, 80, 18);
    // Caption and final style are set when the button raises OpenMe, not here.
    connect(resetBut_, &CommandButton::OpenMe, this, [this] {
        resetBut_->SetNewGen("Reset All", 0, 0);
        resetBut_->SetStyle(112);
    });
    connect(resetBut_, &CommandButton::Changed, this, &GenFiltersPanel::ResetButChanged);

    // The map key is the filter number that FilterLed looks up and the engine's button filter
    // uses. The tops passed in hold only until Open, which places the LEDs anew by number.
    auto makeLed = [this](int64_t index, int top) {
        auto* led = new LedCheck(this);
        led->setGeometry(2, top, 136, 13);
        filterLeds_[index] = led;
        connect(led, &LedCheck::Clicked, this, [this, led] { FilterLedClicked(led); });
    };
    for (int i = 1; i <= 15; ++i)
        makeLed(i, 154 + 20 * (i - 1));
    makeLed(100, 592);
    makeLed(0, 134);

    butAdd_ = MakeButton(this, 146, 4, 92, 18);
    butAdd_->setObjectName("ButAdd");
    connect(butAdd_, &CommandButton::OpenMe, this, [this] {
        butAdd_->SetNewGen("Add to Lib", 0, 0);
        butAdd_->SetStyle(112);
    });
    connect(butAdd_, &CommandButton::Changed, this, &GenFiltersPanel::ButAddChanged);
    butWrite_ = MakeButton(this, 248, 4, 92, 18);
    butWrite_->setObjectName("ButWrite");
    connect(butWrite_, &CommandButton::OpenMe, this, [this] {
        butWrite_->SetNewGen("Write", 0, 0);
        butWrite_->SetStyle(112);
    });
    connect(butWrite_, &CommandButton::Changed, this, &GenFiltersPanel::ButWriteChanged);

    // Made after the buttons, so these six come last in the tab order.
    const int lateTops[] = {459, 484, 509, 528, 553, 572};
    for (int i = 16; i <= 21; ++i)
        makeLed(i, lateTops[i - 16]);
}

GenFiltersPanel::~GenFiltersPanel() = default;

// Null for a number without an LED, which lets callers loop over a range with gaps such as 0..120.
LedCheck* GenFiltersPanel::FilterLed(int64_t index) const
{
    const auto it = filterLeds_.find(index);
    return it == filterLeds_.end() ? nullptr : it->second;
}

void GenFiltersPanel::Open()
{
    // A second run would replace the engine and lose the filters set in it.
    if (opened_)
        return;
    opened_ = true;
    resetBut_->Open();
    butAdd_->Open();
    butWrite_->Open();

    engine_ = std::make_unique<GeneratorEngine>(*links_);
    filterCount_ = 21;
    const int T = entryGrid_->y();
    // With the grid's top at 106, LED 0 lands at 106, LED 21 at 526 and LED 100 at 550.
    for (int64_t i = 0; i <= 21; ++i)
        if (auto* led = FilterLed(i))
            led->move(led->x(), T + 20 * int(i));
    FilterLed(100)->move(FilterLed(100)->x(), T + 444);
    resetBut_->move(resetBut_->x(), T + 470);
    for (int64_t i = 0; i <= filterCount_; ++i)
        if (auto* led = FilterLed(i))
            led->SetGroupType(i);
    // The last group's LED is hidden when no usable entry belongs to it; paintEvent makes the same
    // test to leave out its caption.
    if (!ListReaches(*engine_, filterCount_))
        FilterLed(filterCount_)->setVisible(false);
    FilterLed(100)->SetGroupType(100);
    // SetParGrid only appends rows, so the grid is emptied first.
    entryGrid_->DeleteAllRows();
    SetParGrid();
    emit OpenMe();
    entryScrollBar_->SetMax(true);
}

// Adds one row per engine entry in order, so row number and entry number are the same; the
// handlers below depend on that. Entry 7 shows as "007", and the empty second cell is where the
// grid draws its check box.
void GenFiltersPanel::SetParGrid()
{
    for (int64_t i = 0; i <= engine_->LastEntry(); ++i) {
        char num[16];
        std::snprintf(num, sizeof num, "%03d", int(i));
        entryGrid_->AddRow({num, "", engine_->EntryDescription()[size_t(i)]});
        entryGrid_->SetCellCheck(int(i), false);
    }
    engine_->SetLayerFilter(0, true);
    engine_->SetLayerFilter(1, true);
}

void GenFiltersPanel::PpGridCellAction(int row, int column)
{
    // Ignored during a reset, which emits a single Changed at its end.
    if (row < 0 || resetting_ || column != 1)
        return;
    // The grid has already flipped the check, so its present state is the one to store.
    engine_->SetParFilter(row, entryGrid_->CellCheck(row));
    emit Changed();
}

// A press outside the check box column flips the entry too, from the engine's state: a stored 0
// means not excluded, so it turns on. Column 1 is left to the grid, which flips the box itself;
// flipping it here as well would cancel the press. Returning false lets the grid go on and select
// the row.
bool GenFiltersPanel::PpGridCellClick(int row, int column)
{
    if (row == -1 || column == 1 || !engine_)
        return false;
    const bool nowOn = engine_->ExcludedEntries()[size_t(row)] == 0;
    engine_->SetParFilter(row, nowOn);
    entryGrid_->SetCellCheck(row, nowOn);
    return false;
}

bool GenFiltersPanel::PpGridMouseWheel()
{
    entryScrollBar_->SetPosition(entryGrid_->ScrollPosition(), true);
    return false;
}

void GenFiltersPanel::FilterLedClicked(LedCheck* sender)
{
    // Finds the LED's number by searching the map for its pointer; a sender that is not in the map
    // is ignored.
    int64_t index = -1;
    for (const auto& [i, led] : filterLeds_)
        if (led == sender)
            index = i;
    if (index < 0)
        return;
    ExcludeParameters(index, sender->GroupType(), sender->Value());
    emit Changed();
}

// Sets every entry of the group to the LED's state, overriding single choices: an entry excluded
// by hand is included again when its group's LED goes off.
void GenFiltersPanel::ExcludeParameters(int64_t button, int64_t group, bool on)
{
    engine_->SetButFilter(button, on);
    for (int64_t j = 0; j <= engine_->LastEntry(); ++j)
        if (engine_->EntryGroup()[size_t(j)] == group) {
            engine_->SetParFilter(j, on);
            entryGrid_->SetCellCheck(int(j), on);
        }
}

void GenFiltersPanel::ResetButChanged()
{
    resetting_ = true;
    for (int i = 0; i < entryGrid_->ListCount(); ++i) {
        engine_->SetParFilter(i, false);
        entryGrid_->SetCellCheck(i, false);
    }
    // The range spans all LED numbers, 0..21 and 100; the numbers between have no LED and are
    // skipped.
    for (int64_t i = 0; i <= 120; ++i)
        if (auto* led = FilterLed(i)) {
            led->SetValue(false);
            engine_->SetButFilter(i, false);
        }
    resetting_ = false;
    emit Changed();
}

// Needs Open to have run, as it reads the engine and expects a grid row for each entry. It emits
// no Changed itself, since the engine already holds these values.
void GenFiltersPanel::LoadPref()
{
    for (int64_t i = 0; i <= engine_->LastEntry(); ++i)
        entryGrid_->SetCellCheck(int(i), engine_->ExcludedEntries()[size_t(i)] != 0);
    for (int64_t i = 0; i <= 120; ++i)
        if (auto* led = FilterLed(i))
            led->SetValue(engine_->GroupBoxes()[size_t(i)] != 0);
    update();
}

void GenFiltersPanel::ResizeMe(int64_t h)
{
    if (h < 10)
        return;
    resize(width(), int(h));
    // The grid takes what is left below its top, less a margin of 10: a height of 585 gives 585 -
    // 106 - 10 = 469. If under 10 remains, the panel has its new height but the grid keeps the old
    // one.
    const int64_t G = height() - entryGrid_->y() - 10;
    if (G < 10)
        return;
    entryGrid_->resize(entryGrid_->width(), int(G));
    entryScrollBar_->SetMax(true);
}

void GenFiltersPanel::ButAddChanged()
{
    // With no edit program no window opens. Otherwise a window already open is reused and loaded
    // with the current program.
    auto edit = links_->EditProgram();
    if (edit)
        AddToWin::Open(addTo_, links_)->AddToLib(*edit);
}

void GenFiltersPanel::ButWriteChanged()
{
    links_->RequestWriteDump();
}

void GenFiltersPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QColor(0xF7, 0xF7, 0xF7));
    QFont f = EditorFonts::Named("Helvetical");
    f.setPixelSize(11);
    f.setBold(true);
    g.setFont(f);
    // Text positions are taken from the controls, so captions follow the layout that Open makes.
    const int L = entryGrid_->x(), T = entryGrid_->y();
    const int B1 = FilterLed(1)->x();
    DrawnText::DrawLine(g, this, 6, T - 22, width(), "Exclude Program Parameters:");
    f.setBold(false);
    g.setFont(f);
    DrawnText::DrawLine(g, this, L + 8, T - 5, L + 38, "No.");
    DrawnText::DrawLine(g, this, L + 40, T - 5, L + 68, "E");
    DrawnText::DrawLine(g, this, L + 70, T - 5, L + entryGrid_->width(), "Parameters");
    // The engine is tested because a paint can come before Open has created it.
    const int64_t last = engine_ && !ListReaches(*engine_, filterCount_) ? filterCount_ - 1 : filterCount_;
    for (int64_t i = 0; i <= last; ++i)
        if (auto* led = FilterLed(i)) {
            // The group number indexes the name table, so an LED whose group lies outside it gets
            // no caption.
            const int64_t grp = led->GroupType();
            if (grp >= 0 && grp < int64_t(ParameterTable::GrpName.size()))
                DrawnText::DrawLine(g, this, B1 + 23, led->y() + 12, led->x() + led->width(),
                                    QString::fromStdString(ParameterTable::GrpName[size_t(grp)]));
        }
    // LED 100 lies beyond the loop's range, so its caption is drawn separately.
    DrawnText::DrawLine(g, this, B1 + 23, FilterLed(100)->y() + 12, FilterLed(100)->x() + FilterLed(100)->width(), "PROGRAM NAME");
}
