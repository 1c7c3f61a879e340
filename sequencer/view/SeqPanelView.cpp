/*
 * Shows the sequencer panel from an off-screen image and passes mouse input on to the engine in
 * panel_. PaintBUFF composes the whole image, paintEvent rebuilds it when the widget's size has
 * changed and otherwise just copies it, and DrawPicture updates single parts in between. Drawing
 * into the image doesn't reach the screen by itself; ReDraw or ReDrawRect must follow. Knob views
 * are made on demand by Knob, which painting, mouse handling and tooltips all go through. The
 * command buttons are real child widgets that take their look from the engine in ButtonsChanged.
 */
#include "sequencer/view/SeqPanelView.h"

#include "model/RunState.h"
#include "model/view/BundlePictures.h"
#include "model/view/SkinPictures.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ZeltDraw.h"
#include "controls/view/ParameterControlPaint.h"
#include "controls/view/ParameterControlView.h"
#include "model/EditorViews.h"
#include "sequencer/view/SeqTrackPaint.h"
#include "model/view/DrawnText.h"
#include <QtGui/QHelpEvent>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

namespace {
CommandButton* NewButton(ZeltCommand::Dispatcher& commands, QWidget* parent, int index)
{
    auto* b = new CommandButton(commands, parent, index);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Carries the engine's description of a button over to its widget: look, text placement and
// bounds, then a repaint.
void Apply(CommandButton& b, const SeqPanel::TrackButton& d)
{
    b.SetMe(d.Caption, d.CommandFlag, d.BackColor, d.BackColorDn, d.ForeColor, d.UpFrame, d.DnFrame, d.Style);
    b.SetJustific(d.Justific, d.FontSize, d.LeftOffset, d.TopOffset);
    b.SetBounds(d.Left, d.Top, d.Width, d.Height);
    b.update();
}
}

SeqPanelView::SeqPanelView(EditSession& session, ZeltCommand::Dispatcher& commands, EditorViews& views, QWidget* parent)
    : QWidget(parent), panel_(session, views, this)
{
    // Qt need not clear the background first, because paintEvent covers the widget with the buffer
    // image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Without tracking, Qt sends no moves while no button is down, and EventMouseMove would not be
    // called.
    setMouseTracking(true);
    for (int i = 0; i < 4; ++i)
        fun_[size_t(i)] = NewButton(commands, this, i);
    for (int i = 0; i < 4; ++i)
        reset_[size_t(i)] = NewButton(commands, this, i);
    for (int i = 0; i < 4; ++i)
        edit_[size_t(i)] = NewButton(commands, this, i);
    // Comes last because ButtonsChanged dereferences all twelve buttons, so they must exist before
    // the engine can call it.
    panel_.EventOpen();
}

SeqPanelView::~SeqPanelView() = default;

ParameterControlView* SeqPanelView::Knob(int knob)
{
    // Null for a number outside 0 to 7 and for a place where the engine has no knob; callers must
    // check.
    if (knob < 0 || knob > 7 || !panel_.Knobs()[size_t(knob)])
        return nullptr;
    std::unique_ptr<ParameterControlView>& k = knobs_[size_t(knob)];
    // The cached view is replaced when the engine's knob or its session is no longer the one it
    // was made for. A pointer returned earlier is then dangling, so callers fetch the view anew
    // for each use.
    if (!k || k->Shared() != panel_.Knobs()[size_t(knob)] || &k->Session() != &panel_.Session())
        k = std::make_unique<ParameterControlView>(panel_.Session(), knobPaint_, panel_.Knobs()[size_t(knob)]);
    k->Follow();
    // Rescales only on a real difference, so the many calls during a drag don't repeat the work.
    if (k->Scale() != panel_.ScaleWN())
        k->ScaleMe(panel_.ScaleWN());
    return k.get();
}

void SeqPanelView::DrawKnob(int knob)
{
    if (ParameterControlView* k = Knob(knob); k && ParameterControlPaint::Picture(*k))
        DrawPicture(*k->Picture(), k->Left(), k->Top());
}

bool SeqPanelView::KnobMouseDown(int knob, int x, int y)
{
    // False means the press was not taken, either by the knob or because there is none.
    ParameterControlView* k = Knob(knob);
    return k && k->MouseDown(x, y);
}

void SeqPanelView::KnobMouseDrag(int knob, int x, int y)
{
    if (ParameterControlView* k = Knob(knob))
        k->MouseDrag(x, y);
}

void SeqPanelView::KnobMouseUp(int knob, int x, int y)
{
    if (ParameterControlView* k = Knob(knob))
        k->MouseUp(x, y);
}

bool SeqPanelView::KnobMouseWheel(int knob, int delta)
{
    ParameterControlView* k = Knob(knob);
    return k && k->MouseWheel(delta);
}

// These three return null for an index outside 0 to 3.
CommandButton* SeqPanelView::FunBut(int index) const { return index >= 0 && index < 4 ? fun_[size_t(index)] : nullptr; }
CommandButton* SeqPanelView::ResetBut(int index) const { return index >= 0 && index < 4 ? reset_[size_t(index)] : nullptr; }
CommandButton* SeqPanelView::EditBut(int index) const { return index >= 0 && index < 4 ? edit_[size_t(index)] : nullptr; }

int SeqPanelView::PenModeMenu(int x, int y)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Sliders"))->setData(0);
    menu.addAction(QStringLiteral("Pen"))->setData(1);
    // The position is in screen coordinates, and the call waits until the menu closes. The result
    // is 0 for Sliders, 1 for Pen and -1 when the menu is dismissed without a choice.
    QAction* chosen = menu.exec(QPoint(x, y));
    return chosen ? chosen->data().toInt() : -1;
}

void SeqPanelView::DrawPicture(const ZeltPicture& picture, int x, int y)
{
    // There is no buffer before the first paint. Skipping is fine then, since PaintBUFF draws the
    // full panel when the buffer is made.
    if (buff_.isNull())
        return;
    QPainter g(&buff_);
    g.drawImage(x, y, SeqTrackPaint::Image(picture));
}

void SeqPanelView::NewBuffer()
{
    // At least 1 x 1, because a QImage with a zero side is null and the drawing methods would skip
    // it.
    buff_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
    buff_.fill(Qt::black);
}

void SeqPanelView::PaintBUFF()
{
    if (buff_.isNull())
        return;
    const double s = panel_.ScaleWN();
    // The notes of drawn text are dropped first, as the titles below are noted again on each run.
    DrawnText::Clear(this);
    QPainter g(&buff_);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setRenderHint(QPainter::Antialiasing);

    // Background: its top-left 1150 x 700, scaled.
    const QRectF target(0, 0, 1150 * s, 700 * s);
    // Above scale 1 the double-size picture is preferred. Its 2300 x 1400 source lands on the same
    // target as the normal 1150 x 700, so at scale 1.5 both fill 1725 x 1050. If it is missing,
    // the normal one is stretched.
    const BundlePicture hi = s > 1.0 ? BundlePictures::SequencerBackgroundHiRes() : nullptr;
    if (hi && !hi->isNull()) {
        g.drawImage(target, *hi, QRectF(0, 0, 2300, 1400));
    } else {
        const QImage back = SkinPictures::SequencerBackground();
        if (!back.isNull())
            g.drawImage(target, back, QRectF(0, 0, 1150, 700));
    }

    // Grounds of the titles and the knobs.
    static const double patches[8][4] = {
        {9, 3, 128, 153},   {9, 167, 128, 154}, {9, 332, 128, 154}, {9, 497, 128, 154},
        {596, 3, 211, 153}, {596, 167, 21, 154}, {596, 332, 21, 154}, {596, 497, 21, 154},
    };
    const QColor ground = ZeltDraw::Rgb(RunState::PanelColor);
    // Scaled patches can start between pixels, such as 9 * 1.25 = 11.25; without antialiasing
    // their edges stay solid instead of blending with the background.
    g.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& r : patches)
        g.fillRect(QRectF(r[0] * s, r[1] * s, r[2] * s, r[3] * s), ground);

    // Track titles.
    const QFont titleFont = ZeltDraw::SystemFont(&buff_, 12 * s, true);
    g.setFont(titleFont);
    g.setPen(ZeltDraw::Rgb(0xFFFFFF));
    // Titles follow the 165-pixel spacing of the tracks: at scale 1 the third has its baseline at
    // 18 + 330 = 348. The noted room ends at 137, the right edge of the title's patch (9 + 128).
    for (int t = 0; t < 4; ++t) {
        const QString title = QStringLiteral("SEQUENCER  %1").arg(t + 1);
        g.drawText(QPointF(21 * s, (18 + 165 * t) * s), title);
        // Its room: the title's ground.
        DrawnText::Note(this, DrawnText::Line(int(21 * s), int((18 + 165 * t) * s), int(137 * s), titleFont), title,
                        titleFont);
    }

    for (int i = 0; i < 8; ++i)
        if (ParameterControlView* k = Knob(i))
            ParameterControlPaint::DrawInto(g, *k, this);

    // All tracks repaint before the loop below copies their slider pictures, so it draws them as
    // they stand afterwards. Absent tracks and sliders without a picture are skipped.
    for (int t = 0; t < 4; ++t)
        if (auto* v = panel_.SeqC(t))
            v->RePaint();
    for (int i = 0; i < 16; ++i)
        for (int t = 0; t < 4; ++t)
            if (auto* v = panel_.SeqC(t); v && v->SliderP()[size_t(i)])
                g.drawImage(v->SliderLeft()[size_t(i)], v->SliderTop(), SeqTrackPaint::Image(*v->SliderP()[size_t(i)]));
}

// Only schedules a copy of the buffer to the screen; the buffer's content is not rebuilt.
void SeqPanelView::ReDraw(bool) { update(); }

void SeqPanelView::ReDrawRect(int x, int y, int width, int height, bool) { update(x, y, width, height); }

// A new size makes the next paintEvent build a new buffer at that size.
void SeqPanelView::SetSize(int width, int height) { resize(width, height); }

void SeqPanelView::PaintStep(SeqTrack& track, int step) { SeqTrackPaint::PaintME(track, step); }

void SeqPanelView::ButtonsChanged()
{
    for (int t = 0; t < 4; ++t) {
        Apply(*fun_[size_t(t)], panel_.FunBut()[size_t(t)]);
        Apply(*reset_[size_t(t)], panel_.ResetBut()[size_t(t)]);
        Apply(*edit_[size_t(t)], panel_.EditBut()[size_t(t)]);
    }
}

void SeqPanelView::showEvent(QShowEvent* e)
{
    panel_.SurfaceShown();
    QWidget::showEvent(e);
}

void SeqPanelView::paintEvent(QPaintEvent*)
{
    // Rebuilding here rather than on resize means several size changes before a paint cost one
    // rebuild.
    if (size() != builtSize_) {
        NewBuffer();
        builtSize_ = size();
        PaintBUFF();
    }
    QPainter p(this);
    p.drawImage(0, 0, buff_);
}

bool SeqPanelView::event(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    // Over a control whose caption shows shortened, the whole caption.
    auto* help = static_cast<QHelpEvent*>(e);
    const int i = panel_.FindControl(help->pos().x(), help->pos().y());
    // Knob also rejects numbers outside its range, so a point over no knob gives an empty tip.
    // Past the empty check below, k is therefore not null.
    const ParameterControlView* k = Knob(i);
    const QString tip = k ? ParameterControlPaint::CaptionTip(*k, k->Scale()) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // Ignoring the event lets Qt offer the tooltip request to the parent widget.
        e->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), tip, this, QRect(k->Left(), k->Top(), k->Width(), k->Height()));
    return true;
}

void SeqPanelView::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const bool contextual = e->button() == Qt::RightButton;
    // The engine's answer decides whether this press starts a drag. A refused press is left
    // unaccepted and goes on to the parent, and its release is not reported.
    dragging_ = panel_.EventMouseDown(at.x(), at.y(), contextual);
    e->setAccepted(dragging_);
}

void SeqPanelView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // Dragging needs the left button, so a right press the engine took sends no drags. Hover moves
    // are reported only with no button down.
    if (dragging_ && (e->buttons() & Qt::LeftButton))
        panel_.EventMouseDrag(at.x(), at.y());
    else if (e->buttons() == Qt::NoButton)
        panel_.EventMouseMove(at.x(), at.y());
}

void SeqPanelView::mouseReleaseEvent(QMouseEvent* e)
{
    if (!dragging_)
        return;
    // Cleared before the engine is called, so the drag is already over while EventMouseUp runs.
    dragging_ = false;
    const QPoint at = e->position().toPoint();
    panel_.EventMouseUp(at.x(), at.y());
}

void SeqPanelView::wheelEvent(QWheelEvent* e)
{
    const QPoint at = e->position().toPoint();
    // Only the vertical delta is converted; the horizontal one is passed in Qt's own units. A
    // wheel turn the engine doesn't use goes on to the parent.
    const int dy = ParameterControlView::WheelDeltaFromQt(e->angleDelta().y());
    const int dx = e->angleDelta().x();
    if (!panel_.EventMouseWheel(at.x(), at.y(), dx, dy))
        e->ignore();
}
