/*
 * Lets the user blend two chosen programs and hear and see each step of the blend. A row chosen in
 * either grid, or a change in the filter panel, leads to SetPrograms, which has the core morph the
 * pair with the filter panel's engine, rewrites the labels and moves the slider. The slider's
 * change then goes through StepSliderChanged to SendAndDraw, which passes the step to the core and
 * redraws the graph. The constructor builds, connects and opens the controls; ConstructMe must
 * follow to set up the graph's area, fill the grids and choose the first pair.
 */
#include "generators/view/MorpherPanel.h"
#include "model/ProgramNameText.h"
#include "model/view/EditorFonts.h"
#include "model/view/TextFit.h"
#include "model/view/DrawnText.h"
#include "model/GeneratorResults.h"
#include "controls/view/LedCheck.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ProgramGridView.h"
#include "generators/GenSources.h"
#include "generators/GeneratorEngine.h"
#include "generators/view/GenBarGraph.h"
#include "generators/view/GenFiltersPanel.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/GenGridFill.h"
#include "generators/view/GenScrollBar.h"
#include "generators/view/PadControl.h"
#include "model/Program.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace {
// Gives the caption for a source button's index. The cases match the indexes the constructor hands
// out (0 to 3, 10 and 11); any other index gets an empty caption.
const char* SourceCaption(int index)
{
    switch (index) {
    case 0: return "Bank U1";
    case 1: return "Bank U2";
    case 2: return "Bank U3";
    case 3: return "Bank U4";
    case 10: return "Arps";
    case 11: return "By Category";
    }
    return "";
}

// Turns the grid's current row into a bank and program pair. The result is empty when the row
// stands for no program, and SetPrograms then stops before changing anything.
std::optional<MorpherCore::Slot> ChosenSlot(const ProgramGrid& g)
{
    const auto at = GenGridFill::RowAt(g, g.Row());
    if (!at)
        return std::nullopt;
    return MorpherCore::Slot{at->Bank, at->Program};
}

// Builds label text as the formatted number, two spaces and the trimmed name. If the core has no
// such program, or it holds no data, the number stands alone. The name is UTF-8, as
// QString::fromStdString expects.
std::string NumberAndName(const MorpherCore& core, MorpherCore::Slot s)
{
    const auto p = core.ProgramAt(s);
    return GeneratorResults::FormatPrg(int(s.Bank), int(s.Program)) + "  " + (p && p->Data() ? ProgramNameText::ShownUtf8(p->TrimName()) : std::string());
}
}

// ---- graph canvas ----

MorphGraphCanvas::MorphGraphCanvas(QWidget* parent) : QWidget(parent)
{
    // Qt does not clear an opaque widget before painting, so paintEvent has to cover all of it;
    // SetBounds keeps the picture the same size as the widget for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void MorphGraphCanvas::SetBounds(int64_t left, int64_t top, int64_t width, int64_t height)
{
    setGeometry(int(left), int(top), int(width), int(height));
    picture_ = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, hence the fill. Anything drawn in the earlier picture is
    // gone after this call until the graph is drawn again.
    picture_.fill(Qt::black);
}

void MorphGraphCanvas::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter g(this);
    g.drawImage(QPointF(0, 0), picture_);
}

// ---- the panel ----

MorpherPanel::MorpherPanel(const std::shared_ptr<GeneratorServices>& links, GeneratorWindowServices& services, GenKeys& keys,
                           DoubleClicks& clicks, GridDrag::State& drag, QWidget* parent)
    : QWidget(parent), links_(*links), keys_(keys), core_(*links)
{
    resize(1089, 632);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    filtersPanel_ = new GenFiltersPanel(links, services.AddToWindow(), this);
    filtersPanel_->setGeometry(679, 0, 390, 620);

    stepSlider_ = new GenScrollBar(this, &core_);
    stepSlider_->setObjectName("StepSlider");
    stepSlider_->setGeometry(182, 150, 280, 16);
    stepSlider_->SetOrient(1);
    stepSlider_->SetRange(100);
    stepSlider_->SetLargeChange(10);

    // The index serves twice: as the key in the family map and, through Index(), as the source
    // that SourceChosen fills the grid from. The caption set here lasts only until OpenMe replaces
    // it.
    auto makeBut = [this](std::map<int, CommandButton*>& family, int index, int x, int y, int w, int h) {
        auto* b = new CommandButton(this, index);
        b->setGeometry(x, y, w, h);
        b->SetStyle(1);
        b->SetCommandFlag(0);
        b->SetCaption("BANKS");
        family[index] = b;
    };
    makeBut(butA_, 0, 11, 174, 51, 18);
    makeBut(butA_, 1, 64, 174, 51, 18);
    makeBut(butA_, 10, 11, 216, 40, 18);
    makeBut(butA_, 11, 53, 216, 84, 18);
    makeBut(butB_, 0, 438, 174, 51, 18);
    makeBut(butB_, 1, 491, 174, 51, 18);
    makeBut(butB_, 10, 438, 216, 40, 18);
    makeBut(butB_, 11, 480, 216, 84, 18);

    programAGrid_ = new ProgramGridView(clicks, drag, *this, this);
    programAGrid_->setObjectName("ProgramAGrid");
    programAGrid_->setGeometry(10, 245, 210, 222);
    programBGrid_ = new ProgramGridView(clicks, drag, *this, this);
    programBGrid_->setObjectName("ProgramBGrid");
    programBGrid_->setGeometry(437, 245, 210, 222);
    for (ProgramGridView* grid : {programAGrid_, programBGrid_}) {
        grid->Model()->SetStyle(1);
        grid->setFocusPolicy(Qt::StrongFocus);
    }

    padC_ = new PadControl(*links, services, this);
    padC_->setObjectName("PadC");
    padC_->setGeometry(236, 245, 184, 354);

    resetM_ = new LedCheck(this);
    resetM_->setObjectName("ResetMBut");
    resetM_->setGeometry(151, 220, 70, 13);
    resetM_->setToolTip("If enabled, selecting preset will reset to 0%");
    resetD_ = new LedCheck(this);
    resetD_->setObjectName("ResetDBut");
    resetD_->setGeometry(576, 220, 70, 13);
    resetD_->setToolTip("If enabled, selecting preset will reset to 100%");

    auto makeLabel = [this](int y) {
        auto* l = new QLabel("Morph", this);
        l->setGeometry(248, y, 163, 16);
        QFont f = l->font();
        f.setPixelSize(12);
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet("color: #F7F7F7; background: transparent;");
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setFocusPolicy(Qt::NoFocus);
        return l;
    };
    programALabel_ = makeLabel(178);
    programALabel_->setObjectName("ProgramALabel");
    toProgramBLabel_ = makeLabel(198);
    toProgramBLabel_->setObjectName("ToProgramBLabel");
    programBLabel_ = makeLabel(218);
    programBLabel_->setObjectName("ProgramBLabel");

    screen_ = new MorphGraphCanvas(this);
    screen_->setObjectName("MorphScreen");
    screen_->setGeometry(248, 14, 100, 100);

    // These have to be in the maps before the loops below, which connect and open only the buttons
    // found there.
    makeBut(butA_, 2, 117, 174, 51, 18);
    makeBut(butA_, 3, 170, 174, 51, 18);
    makeBut(butB_, 2, 544, 174, 51, 18);
    makeBut(butB_, 3, 597, 174, 51, 18);
    for (const auto& [index, b] : butA_)
        b->setObjectName(QStringLiteral("ButA%1").arg(index));

    // Bindings: each member of a row reaches the same handler with itself.
    for (auto* family : {&butA_, &butB_})
        for (const auto& entry : *family) {
            // A named copy: lambdas may not capture a structured binding on every compiler.
            CommandButton* const b = entry.second;
            connect(b, &CommandButton::OpenMe, this, [b] {
                b->SetNewGen("", -1, 0);
                b->SetCaption(SourceCaption(b->Index()));
                b->SetStyle(112);
                // "Bank U1" to "Bank U4" fill their narrow buttons edge to edge at the
                // buttons' own size: a point smaller leaves them clear of the edges.
                if (b->Index() >= 0 && b->Index() <= 3)
                    b->SetFontSize(10);
            });
            // The row is worked out now and captured by value, because the handler runs after the
            // loop variable is gone.
            const bool a = family == &butA_;
            connect(b, &CommandButton::Changed, this, [this, b, a] { a ? ButAChanged(b) : ButBChanged(b); });
        }
    connect(filtersPanel_, &GenFiltersPanel::Changed, this, &MorpherPanel::FiltersPanelChanged);
    connect(stepSlider_, &GenScrollBar::Changed, this, &MorpherPanel::StepSliderChanged);

    // Opening: the controls set themselves up now, so a later first show redoes nothing
    // the set-up has changed since.
    for (auto* family : {&butA_, &butB_})
        for (auto [index, b] : *family)
            b->Open();
    filtersPanel_->Open();
    // The graph is built on the same engine that SetPrograms passes to Morph.
    graph_ = std::make_unique<GenBarGraph>(*filtersPanel_->Engine());
    programAGrid_->Open();
    programBGrid_->Open();
    padC_->EventOpen();
    // Replaces the provisional geometry and creates the picture; before this RedrawGraph returns
    // at once. The rectangle must stay equal to the one ConstructMe gives InitializeGraph.
    screen_->SetBounds(34, 10, 607, 130);
    // Qt holds back the resize event of a widget that is not yet visible, so the first background
    // image is made here instead of in resizeEvent.
    background_ = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
}

// Defined here, where GenBarGraph is a complete type, because unique_ptr needs that to delete it;
// the header only declares the class.
MorpherPanel::~MorpherPanel() = default;

CommandButton* MorpherPanel::ButB(int index) const { return GenGridFill::ButtonAt(butB_, index); }

// Both grids report to this one owner, so the model's address tells them apart, and whatever is
// not A counts as B. The handlers ignore the row and SetPrograms reads both selections from the
// grids again.
void MorpherPanel::RowChosen(ProgramGrid& grid, int64_t row)
{
    &grid == programAGrid_->Model() ? ProgramAGridValueChanged(row) : ProgramBGridValueChanged(row);
}

std::string MorpherPanel::Caption(const ProgramGrid& grid, int64_t row, int64_t column) const
{
    // The name is looked up in the core on each call, so the panel keeps no copy that could go
    // stale. A missing program or one without data gives an empty name.
    return GenGridFill::Caption(grid, row, column, [this](const GenGridFill::Row& at) {
        const auto prg = core_.ProgramAt({at.Bank, at.Program});
        return prg && prg->Data() ? prg->Name() : std::string();
    });
}

// ---- sources ----

void MorpherPanel::SourceChosen(ProgramGridView* grid, int index)
{
    // Only refills the list and asks for a repaint; no morph is started from here.
    GenGridFill::FillFromSource(*grid->Model(), index, links_);
    grid->update();
}

void MorpherPanel::ButAChanged(CommandButton* b) { SourceChosen(programAGrid_, b->Index()); }
void MorpherPanel::ButBChanged(CommandButton* b) { SourceChosen(programBGrid_, b->Index()); }

// ---- morphing and sending ----

void MorpherPanel::RedrawGraph(int64_t step)
{
    if (screen_->Picture().isNull())
        return;
    {
        // The inner block ends the painter before the canvas is asked to repaint from the same
        // picture.
        QPainter g(&screen_->Picture());
        graph_->DrawStep(g, step);
    }
    screen_->update();
}

void MorpherPanel::SendAndDraw()
{
    core_.QSvChange(stepSlider_->Value());
    RedrawGraph(stepSlider_->Value());
}

// Morphs the two selected programs and puts the slider at the given step. If either grid has no
// program selected, or Morph fails, it returns early and the labels, slider and graph keep their
// earlier state.
void MorpherPanel::SetPrograms(int64_t position)
{
    const auto a = ChosenSlot(*programAGrid_->Model());
    const auto b = ChosenSlot(*programBGrid_->Model());
    if (!a || !b)
        return;
    if (!core_.Morph(*filtersPanel_->Engine(), *a, *b))
        return;
    programALabel_->setText(QString::fromStdString(NumberAndName(core_, *a)));
    toProgramBLabel_->setText(QString::fromStdString(" to -> " + NumberAndName(core_, *b)));
    programBLabel_->setText(QString::fromStdString(NumberAndName(core_, *b)));
    for (QLabel* l : {programALabel_, toProgramBLabel_, programBLabel_}) {
        // Drops any tip left from the previous name before the new text is fitted.
        l->setToolTip({});
        TextFit::Control(l);
    }
    // The slider passes through -1, so moving it always raises its change, which sends.
    stepSlider_->ForgetPosition();
    stepSlider_->SetPosition(position, true);
    // Covers the case where the core's tag does not match the slider's value after the move. When
    // the two agree, nothing more is sent from here.
    if (core_.SlidTag() != stepSlider_->Value())
        SendAndDraw();
}

void MorpherPanel::StepSliderChanged() { SendAndDraw(); }

// Morphs the same pair again with the changed filters and stays at the current step.
void MorpherPanel::FiltersPanelChanged() { SetPrograms(stepSlider_->Value()); }

// With the slider at 41, a new program A starts at step 0 if its reset LED is on and at 41 if it
// is off.
void MorpherPanel::ProgramAGridValueChanged(int64_t) { SetPrograms(resetM_->Value() ? 0 : stepSlider_->Value()); }

// Mirrors the handler for A, but its reset goes to the other end, step 100, where the morph has
// fully reached B.
void MorpherPanel::ProgramBGridValueChanged(int64_t) { SetPrograms(resetD_->Value() ? 100 : stepSlider_->Value()); }

void MorpherPanel::SetMorphPreset(int64_t bankA, int64_t rowA, int64_t bankB, int64_t rowB, int64_t position,
                                 int64_t padPreset)
{
    GenGridFill::Fill(*programAGrid_->Model(), GeneratorResults::PopulateBank(bankA));
    GenGridFill::Fill(*programBGrid_->Model(), GeneratorResults::PopulateBank(bankB));
    programAGrid_->Model()->ListIndex(rowA);
    programBGrid_->Model()->ListIndex(rowB);
    // The rows must be selected by now, since SetPrograms reads them from the grids. It computes
    // the morph and puts the slider at 0, so the next line is an ordinary slider move to the
    // wanted step.
    SetPrograms(0);
    stepSlider_->SetPosition(position, true);
    padC_->SetPreset(padPreset);
    programAGrid_->update();
    programBGrid_->update();
}

void MorpherPanel::ConstructMe()
{
    loaded_ = true;
    resetM_->SetValue(true);
    resetD_->SetValue(true);
    // Has to come before SetMorphPreset, whose SetPrograms call draws through the graph.
    graph_->InitializeGraph(34, 10, 607, 130);
    GenGridFill::Fill(*programAGrid_->Model(), GeneratorResults::PopulateBank(0));
    GenGridFill::Fill(*programBGrid_->Model(), GeneratorResults::PopulateBank(0));
    // Starts with rows 50 and 93 of bank 0 as A and B, the slider at 41 and pad preset 1.
    SetMorphPreset(0, 50, 0, 93, 41, 1);
}

// ---- fitting, hiding, pad record ----

void MorpherPanel::ResizeMe(int64_t W, int64_t H)
{
    if (H < 10)
        return;
    setGeometry(0, 0, int(W), int(H));
    // Leaves 10 pixels under the grids: with their top at 245, a height of 632 gives 377. Below a
    // height of 265 the grids and filter panel keep their size, though the panel itself has
    // already been resized.
    const int64_t g = H - programAGrid_->y() - 10;
    if (g < 10)
        return;
    programAGrid_->resize(programAGrid_->width(), int(g));
    programBGrid_->resize(programBGrid_->width(), int(g));
    filtersPanel_->ResizeMe(H);
}

// Besides hiding the panel, parks it left of its parent: 100 wide at x -200, it ends at -100.
// ResizeMe brings it back to 0, 0.
void MorpherPanel::HideMe()
{
    setVisible(false);
    resize(100, 100);
    move(-200, y());
}

Bytes MorpherPanel::SavePad() { return padC_->SavePad(); }

void MorpherPanel::LoadPad(const Bytes& record) { padC_->LoadPad(record); }

// ---- drawing ----

void MorpherPanel::PaintBackground()
{
    if (background_.isNull())
        return;
    QPainter bgh(&background_);
    bgh.fillRect(0, 0, width(), height(), QColor(0x31, 0x31, 0x31));
    bgh.setPen(QColor(0x60, 0x60, 0x60));
    bgh.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the size given, hence the -1. The
    // frames start at 30 and 32 and the canvas at 34, which leaves a one-pixel gap between each.
    bgh.drawRect(30, 6, 615 - 1, 138 - 1);
    bgh.drawRect(32, 8, 611 - 1, 134 - 1);
    bgh.setPen(QColor(0xF7, 0xF7, 0xF7));
    QFont f = EditorFonts::Named("Helvetical");
    f.setPixelSize(11);
    bgh.setFont(f);
    // Placed from the LED's current geometry, so the caption follows if the LED is moved: with x
    // 151 and width 70 it runs from 177 to 221.
    DrawnText::DrawLine(bgh, this, resetM_->x() + 26, resetM_->y() + 10, resetM_->x() + resetM_->width(), "Reset");
    DrawnText::DrawLine(bgh, this, resetD_->x() + 26, resetD_->y() + 10, resetD_->x() + resetD_->width(), "Reset");
}

void MorpherPanel::paintEvent(QPaintEvent*)
{
    // The background is rendered anew on every paint, so a fresh image from resizeEvent needs no
    // drawing of its own.
    PaintBackground();
    QPainter g(this);
    g.drawImage(QPointF(0, 0), background_);
}

void MorpherPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A QImage with a zero side is null and cannot be painted on, so each side is kept at 1 or
    // more.
    background_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
}

// The generator window's keys get the first try; what they don't take goes to QWidget, which by
// default ignores it so that it passes on to the parent.
void MorpherPanel::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.KeyDown(e))
        QWidget::keyPressEvent(e);
}
