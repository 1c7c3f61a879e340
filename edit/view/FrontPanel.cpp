/*
 * Draws a program's parameter controls, envelope graphs and titles into one picture, buffer_, and
 * copies that picture to the window. PaintBuffer lays the whole picture, as after a change of
 * size; in between, ParSetValue and GraphChanged mark what changed, and DrawPending draws those
 * parts before paintEvent or PixelsOf hands the picture on. unsure_ and redrawn_ hold parts drawn
 * since the window last received them, and Unsure and Redrawn give them out. Mouse events are
 * matched to a control by FindControl and passed to its shared view in that view's own scale. The
 * first show lays the panel out (OpenMac), and the first paint starts the idle warming of text
 * stamps.
 */
#include "edit/view/FrontPanel.h"
#include "model/ProgramNameText.h"
#include "model/view/EditorFonts.h"
#include "model/EditSession.h"
#include "model/NrpnStatus.h"
#include "model/ParameterControl.h"
#include "controls/view/ControlPaintCache.h"
#include "model/RunState.h"
#include "model/view/BundlePictures.h"
#include "controls/view/ParameterControlView.h"
#include "controls/view/ParameterControlViews.h"
#include "controls/view/EnvelopeGraphControl.h"
#include "controls/view/ZeltLed.h"
#include "controls/view/FrameUpdates.h"
#include "controls/view/ParameterControlPaint.h"
#include "controls/view/StampWarming.h"
#include "controls/view/ZeltDraw.h"
#include "controls/view/ZeltLabel.h"
#include "model/ValueCaptions.h"
#include "model/EditorViews.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "edit/ProgramDisplay.h"
#include "model/view/DrawnText.h"
#include "model/view/TextFit.h"
#include <QtCore/QPointer>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <cmath>
#include <vector>

using FrontPanelLayout::Rect;


// The child widgets belong to the panel as their Qt parent; these are plain pointers for finding
// them, so nothing here deletes them.
struct FrontPanel::Parts {
    std::array<EnvelopeGraphControl*, 3> Envelopes{}; // the filter, amplifier and third envelope
    ZeltLed* EnvelopeSyncLed = nullptr;
    ZeltLed* OscSyncLed = nullptr;
    // Command code 600 is the oscillator LED and 601 the envelope one; another code gives null,
    // which SyncLed and SetSyncLed both check for.
    ZeltLed* Led(int code) const { return code == 600 ? OscSyncLed : code == 601 ? EnvelopeSyncLed : nullptr; }
};

namespace {

// The top byte of c is dropped, so the colour is opaque whatever alpha the number carries:
// 0x0046494B gives (70, 73, 75).
QColor Rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// The "System" face at a size given in panel pixels, rounded to whole pixels.
QFont PanelFont(double pixels, bool bold, const QPaintDevice*)
{
    QFont f = EditorFonts::System();
    // At least one pixel, since Qt refuses a pixel size of zero or less: 12 at scale 1.3 is 15.6
    // and becomes 16, 12 at scale 0.02 becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

// The image returned reads pic's pixels in place, without a copy, so pic must live and stay
// unchanged for as long as the image is used. The callers here use it within one drawing call.
QImage Wrap(const ZeltPicture& pic)
{
    // A picture with fewer pixels than its size claims would be read past its end; it gives a null
    // image instead, for which drawImage draws nothing.
    if (pic.Width <= 0 || pic.Height <= 0 || pic.Pixels.size() < size_t(pic.Width) * size_t(pic.Height))
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(pic.Pixels.data()), pic.Width, pic.Height, qsizetype(pic.Width) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

QLabel* MakeLabel(QWidget* parent, const char* text, const char* family, int size, bool bold, QColor colour,
                  const char* tooltip)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    QFont f = EditorFonts::Named(family);
    f.setPixelSize(size);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setWordWrap(false);
    // A null tooltip leaves the label without one, as for the program number.
    if (tooltip)
        l->setToolTip(QString::fromUtf8(tooltip));
    return l;
}

} // namespace

// Makes the children but gives them no final places: that waits for the first show, when OpenMac
// runs. A null statusLine is allowed and leaves out the status line's part of the warming.
FrontPanel::FrontPanel(EditSession& session, EditorLinks& links, ZeltCommand::Dispatcher& commands,
                       ParameterControlViews& controls, EditorViews& views, ZeltLabel* statusLine, QWidget* parent)
    : QWidget(parent), session_(&session), links_(links), controls_(controls), views_(views), parts_(std::make_unique<Parts>()),
      statusLine_(statusLine)
{
    // paintEvent covers the panel with the opaque buffer_, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Moves with no button held must arrive too: they keep pointerX_ and pointerY_, by which the
    // wheel finds its control.
    setMouseTracking(true);
    nameLabel_ = MakeLabel(this, "Untitled", "Arial", 18, true, QColor(16, 16, 16), "Program name -click to rename");
    // The index still says which envelope it is, whatever the order of making; each graph reports
    // its own changes to GraphChanged with that index.
    for (const size_t g : std::array<size_t, 3>{0, 2, 1}) // made in this order: their stacking
        parts_->Envelopes[g] = new EnvelopeGraphControl(&session, [this, g] { GraphChanged(g); }, this);
    categoryLabel_ = MakeLabel(this, "---------", "Arial", 12, false, QColor(70, 70, 70), "Program category - click to change");
    numberLabel_ = MakeLabel(this, "A:001", "Arial", 12, false, QColor(37, 37, 37), nullptr);
    parts_->EnvelopeSyncLed = new ZeltLed(commands, this);
    parts_->EnvelopeSyncLed->setToolTip(QStringLiteral("Adjust all envelopes in the same time"));
    parts_->OscSyncLed = new ZeltLed(commands, this);
    parts_->OscSyncLed->setToolTip(QStringLiteral("Adjust OSC 1 and OSC 2 parameters in the same time"));
    // Plain QLabels have no click signal, so eventFilter watches their presses and releases.
    for (QLabel* l : {nameLabel_, categoryLabel_, numberLabel_})
        l->installEventFilter(this);
}

// What a control's caption looked like when last drawn beside its picture. While Same holds,
// DrawControlItself can leave the caption's pixels in buffer_ as they are.
struct FrontPanel::Beside {
    ParameterControlPaint::CaptionPlace Caption;
    int Left = 0, Top = 0;
    float Scale = 0;
    uint32_t PanelColour = 0;
    bool Drawn = false;
    // False when either side was never drawn, so a fresh entry cannot match. The floats are
    // compared exactly: any change of scale, however small, draws the caption again.
    bool Same(const Beside& o) const
    {
        return Drawn && o.Drawn && Left == o.Left && Top == o.Top && Scale == o.Scale && PanelColour == o.PanelColour &&
               Caption.Room == o.Caption.Room && Caption.Baseline == o.Caption.Baseline && Caption.Shown == o.Caption.Shown && Caption.Whole == o.Caption.Whole &&
               Caption.Font == o.Caption.Font;
    }
};

// Defined here because destroying the unique_ptr members needs Parts and Beside as complete types.
FrontPanel::~FrontPanel() = default;

ParameterControlView* FrontPanel::ControlAt(int index) const { return controls_.At(index); }

Rect FrontPanel::ControlRect(int index) const
{
    // The shared control is placed at this panel's scale, with its own single-precision rule
    // (its view places it the same way at the scale it was last drawn at).
    const ParameterControl* c = session_->Control(index);
    // A missing control gives an empty rectangle; its Left of 0 is what the drawing code takes to
    // mean no place on the panel.
    if (!c)
        return {};
    const ParameterControl::Place p = c->At(scaleWN_);
    return {p.Left, p.Top, p.Width, p.Height};
}

// Turns an offset from the control's corner, in this panel's pixels, into the pixels of the scale
// the shared view was last drawn at. With the view at 1 and the panel at 1.5, offset 31 becomes 20
// (20.67 cut towards zero).
int FrontPanel::ToControl(const ParameterControlView& c, int panelOffset) const
{
    // Equal scales need no sum, and a panel scale of zero or less must not become the divisor.
    if (c.Scale() == scaleWN_ || !(scaleWN_ > 0))
        return panelOffset;
    return int(std::trunc(double(panelOffset) * c.Scale() / scaleWN_));
}

// Works out the room a title may fill, for DrawnText's note of it. x and baseline are unscaled
// panel units; the result is in scaled pixels.
QRect FrontPanel::TitleRoom(int x, int baseline, const QFont& font) const
{
    const double s = scaleWN_;
    // From its left end to the right edge of its box, or to the first control on its line.
    double right = FrontPanelLayout::BaseWidth;
    for (const auto& b : FrontPanelLayout::Boxes())
        if (b.X <= x && x < b.X + b.W && b.Y <= baseline && baseline < b.Y + b.H)
            right = std::min(right, double(b.X + b.W));
    QRect line = DrawnText::Line(int(x * s), int(baseline * s), int(right * s), font);
    for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl; ++i) {
        const Rect r = ControlRect(i);
        // Left out are controls without a place, those starting at or before the title's left end,
        // and those wholly above or below its line.
        if (r.Left == 0 || r.Left <= line.left() || r.Top > line.bottom() || r.Top + r.Height <= line.top())
            continue;
        // The room ends one pixel before the control: a line reaching 300 with a control at 200 is
        // cut to 199.
        line.setRight(std::min(line.right(), r.Left - 1));
    }
    return line;
}

namespace {
// Makes the painter on first need and hands the same one back afterwards, so controls copied
// straight into the picture cost no painter. Since it is shared, whoever changes its clip or
// composition mode must put them back.
QPainter& On(std::optional<QPainter>& painter, QImage& image)
{
    if (!painter) {
        painter.emplace(&image);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::TextAntialiasing);
    }
    return *painter;
}

// An opaque picture replaces the pixels under it: copied, not laid over them.
void CopyPicture(QImage& target, int left, int top, const ZeltPicture& pic)
{
    // Cut to the target, so a picture hanging over an edge writes nothing outside it.
    const QRect area = QRect(left, top, pic.Width, pic.Height) & target.rect();
    auto* to = reinterpret_cast<uint32_t*>(target.bits());
    const qsizetype stride = target.bytesPerLine() / 4;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The source starts at the first pixel that survived the cut: with left at -3, area.left()
        // is 0 and the first three pixels of each row are skipped.
        const uint32_t* from = pic.Pixels.data() + ptrdiff_t(y - top) * pic.Width + (area.left() - left);
        std::copy(from, from + area.width(), to + y * stride + area.left());
    }
}
}

// Notes where a control drew, but only while PaintBuffer composes the whole panel. The places then
// hold until the next whole drawing, and FindCovered works from them.
void FrontPanel::NotePlace(int index, const QRect& part)
{
    if (composing_ && !part.isEmpty())
        places_[size_t(index)].push_back(part & buffer_.rect());
}

// Finds, for each control, which of its pixels lie under something drawn later. Controls are drawn
// in rising index and the graphs after them, so control 3 overlapping control 5 gets the shared
// rectangle in covered_[3], while covered_[5] gets nothing from it.
void FrontPanel::FindCovered()
{
    for (size_t i = 0; i < places_.size(); ++i) {
        std::vector<QRect>& covered = covered_[i];
        covered.clear();
        for (const QRect& mine : places_[i]) {
            for (size_t j = i + 1; j < places_.size(); ++j)
                for (const QRect& later : places_[j])
                    if (mine.intersects(later))
                        covered.push_back(mine & later);
            // Needs graphBox_ as set by the same PaintBuffer, which therefore calls this last.
            for (const QRect& graph : graphBox_)
                if (mine.intersects(graph))
                    covered.push_back(mine & graph);
        }
    }
}

// Draws one control without disturbing what lies over it. In a whole drawing the order alone
// settles that; for a control drawn by itself, the covered pixels are copied out first and put
// back afterwards.
void FrontPanel::DrawControl(std::optional<QPainter>& painter, int index, bool besideKept)
{
    if (composing_ || covered_[size_t(index)].empty()) {
        DrawControlItself(painter, index, besideKept);
        return;
    }
    // A control's picture or caption can reach into a neighbour's place: what the neighbours
    // drawn after it show there stays.
    const std::vector<QRect>& covered = covered_[size_t(index)];
    std::vector<QImage> kept;
    kept.reserve(covered.size());
    for (const QRect& part : covered)
        kept.push_back(buffer_.copy(part));
    DrawControlItself(painter, index, besideKept);
    // Put back row by row at four bytes a pixel. The rectangles were cut to buffer_ by NotePlace,
    // so the copy stays within the picture.
    uchar* const to = buffer_.bits();
    for (size_t k = 0; k < covered.size(); ++k)
        for (int y = 0; y < covered[k].height(); ++y)
            std::memcpy(to + qsizetype(covered[k].top() + y) * buffer_.bytesPerLine() + qsizetype(covered[k].left()) * 4, kept[k].constScanLine(y),
                        size_t(covered[k].width()) * 4);
}

// Draws a control's picture and caption in one of two ways: a view already at this panel's scale
// goes into buffer_ as directly as it can, and one at another scale is drawn through a scaled
// copy. besideKept says that the caption's pixels from last time are still in buffer_.
void FrontPanel::DrawControlItself(std::optional<QPainter>& painter, int index, bool besideKept)
{
    ParameterControlView* c = ControlAt(index);
    if (!c)
        return;
    const Rect r = ControlRect(index);
    if (r.Left == 0)
        return; // no place on the panel
    // Made on the first drawing, one entry for each control index up to LastControl.
    if (!straight_)
        straight_ = std::make_unique<std::array<ParameterControlPaint::Straight, FrontPanelLayout::LastControl + 1>>();
    ParameterControlPaint::Straight& straight = (*straight_)[size_t(index)];
    if (c->Scale() == scaleWN_) {
        // Drawn straight into Buffer where it can be: the control's pixels copied once, not twice,
        // and only those a new value changes.
        QRect changed;
        // changed comes back relative to the control's corner, hence the shift before it is noted.
        // The place noted is the whole picture, even when only a part of it was drawn.
        if (ParameterControlPaint::DrawStraight(*c, buffer_, r.Left, r.Top, &straight, &changed)) {
            Drew(changed.translated(r.Left, r.Top));
            NotePlace(index, QRect(r.Left, r.Top, c->Picture()->Width, c->Picture()->Height));
        } else if (const auto& picture = ParameterControlPaint::Picture(*c)) {
            Drew(QRect(r.Left, r.Top, picture->Width, picture->Height));
            NotePlace(index, QRect(r.Left, r.Top, picture->Width, picture->Height));
            // A picture with see-through pixels has to be blended over the panel, and that takes a
            // painter.
            if (picture->Opaque)
                CopyPicture(buffer_, r.Left, r.Top, *picture);
            else
                On(painter, buffer_).drawImage(QPoint(r.Left, r.Top), Wrap(*picture));
        }
        // Beside the picture nothing else draws: a caption drawn there as it is stays.
        if (!besideDrawn_)
            besideDrawn_ = std::make_unique<std::array<Beside, FrontPanelLayout::LastControl + 1>>();
        // The panel colour belongs to the comparison so that a new colour draws the caption again,
        // even with the same text at the same place.
        Beside now{ParameterControlPaint::Caption(*c, scaleWN_), r.Left, r.Top, scaleWN_, RunState::PanelColor, true};
        Beside& drawn = (*besideDrawn_)[size_t(index)];
        // PaintBuffer passes besideKept as false because it has just painted the background over
        // every caption; DrawPending passes true.
        if (!(besideKept && now.Same(drawn))) {
            // It may reach over another control's place.
            ForgetStraight();
            Drew(now.Caption.Room.translated(r.Left, r.Top));
            NotePlace(index, now.Caption.Room.translated(r.Left, r.Top));
            ParameterControlPaint::DrawCaptionBeside(On(painter, buffer_), this, *c, now.Caption, scaleWN_, r.Left, r.Top);
        }
        drawn = std::move(now);
        return;
    }
    // The copy is about to be drawn over these pixels, so what was remembered of the last straight
    // drawing no longer describes them.
    straight.Valid = false;
    // Draw a copy at this panel's scale, so the shared control keeps the main panel's.
    ParameterControlView copy(*c);
    copy.ScaleMe(scaleWN_);
    QPainter& p = On(painter, buffer_);
    if (const auto& picture = ParameterControlPaint::Picture(copy))
        p.drawImage(QPoint(r.Left, r.Top), Wrap(*picture));
    ParameterControlPaint::DrawCaptionBeside(p, this, copy, scaleWN_, r.Left, r.Top);
    // The copy's picture and caption may lie over neighbours, whose remembered pixels then cannot
    // be relied on either.
    ForgetStraight();
    const QRect picture(r.Left, r.Top, copy.Width(), copy.Height());
    const QRect caption = ParameterControlPaint::Caption(copy, scaleWN_).Room.translated(r.Left, r.Top);
    Drew(picture);
    Drew(caption);
    NotePlace(index, picture);
    NotePlace(index, caption);
    // Makes the caption be drawn again once the view is back at this panel's scale.
    if (besideDrawn_)
        (*besideDrawn_)[size_t(index)].Drawn = false;
}

// Drops what is remembered of every control's pixels in buffer_, so that no later drawing builds
// on pixels that something else has covered. Needed after anything is drawn that may reach beyond
// its own control.
void FrontPanel::ForgetStraight()
{
    if (straight_)
        for (ParameterControlPaint::Straight& s : *straight_)
            s.Valid = false;
}

// Marks the whole picture as possibly different from the window. The list is dropped because the
// flag already covers its parts.
void FrontPanel::DrewAll()
{
    allUnsure_ = true;
    unsure_.clear();
}

// Notes a part of buffer_ that the window may not show yet; Unsure gives it out and paintEvent
// strikes it off.
void FrontPanel::Drew(const QRect& part)
{
    if (allUnsure_ || part.isEmpty())
        return;
    // The list stays short: with 64 parts waiting, the next one turns the whole panel unsure
    // instead of lengthening the list.
    if (unsure_.size() >= 64) {
        allUnsure_ = true;
        unsure_.clear();
        return;
    }
    unsure_.push_back(part);
}

bool FrontPanel::Holds(const QWidget& child)
{
    return std::find(parts_->Envelopes.begin(), parts_->Envelopes.end(), &child) != parts_->Envelopes.end();
}

// Called by a graph when its look changes. Nothing is drawn here: several changes before the next
// frame end in one DrawGraph.
void FrontPanel::GraphChanged(size_t g)
{
    EnvelopeGraphControl* env = parts_->Envelopes[g];
    graphPending_[g] = true;
    FrameUpdates::Update(this, env->geometry() & rect(), this);
}

// Brings one graph into buffer_. whole is true from PaintBuffer, where all of the graph is needed
// over fresh ground, and false from DrawPending, where the changed part is enough.
void FrontPanel::DrawGraph(std::optional<QPainter>& painter, size_t g, bool whole)
{
    graphPending_[g] = false;
    EnvelopeGraphControl* env = parts_->Envelopes[g];
    const QPoint origin = env->pos() + QPoint(env->GraphLeft(), env->GraphTop());
    const QRect box = env->geometry() & buffer_.rect();
    QRect changed;
    if (env->isHidden() || box.isEmpty()) {
        // Its own picture: shown again, it draws into the panel's whole.
        env->TakePicture(changed);
        return;
    }
    if (box != graphBox_[g]) {
        // Moved since its ground was taken: the panel drawn whole takes it again.
        if (!whole) {
            // PaintBuffer opens its own painter on buffer_, and an image takes one painter at a
            // time, so this one must end first. The inner call sets graphBox_ just before it draws
            // each graph, so it does not come back here.
            painter.reset();
            PaintBuffer();
        }
        return;
    }
    // Unscaled and opaque, as the graph would paint itself: drawn straight into the panel's
    // picture at its place (the part a value changed; a copy less).
    if (env->ScaleWN() == 1.0f && env->Opaque() && env->DrawIn(buffer_, origin, whole, changed)) {
        // Goes into redrawn_ and not into unsure_: each graph has one rectangle there, which grows
        // until a frame takes it.
        redrawn_[g] |= changed.translated(origin) & box;
        return;
    }
    const QImage& picture = env->TakePicture(changed);
    if (picture.isNull())
        return;
    if (env->ScaleWN() == 1.0f && env->Opaque() && picture.format() == buffer_.format()) {
        // As the graph would paint itself: its picture at its place, unscaled.
        const QRect part = (whole ? picture.rect() : changed).translated(origin) & box;
        uchar* const to = buffer_.bits();
        const uchar* const from = picture.constBits();
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(to + qsizetype(y) * buffer_.bytesPerLine() + qsizetype(part.left()) * 4,
                        from + qsizetype(y - origin.y()) * picture.bytesPerLine() + qsizetype(part.left() - origin.x()) * 4, size_t(part.width()) * 4);
        redrawn_[g] |= part;
        return;
    }
    // Nothing new to lay, so the ground need not be restored and blended again.
    if (!whole && changed.isEmpty())
        return;
    // Scaled, or not opaque: laid over the ground as its own paint event lays it.
    QPainter& p = On(painter, buffer_);
    p.save();
    // The kept ground replaces the last drawing before the graph goes over it. Without this,
    // half-transparent edges would be blended over themselves at each change and grow heavier.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(box.topLeft(), graphGround_[g]);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Only the box gets its ground back, so nothing may be laid outside it.
    p.setClipRect(box);
    const double s = env->ScaleWN();
    p.drawImage(QRectF(env->x() + env->GraphLeft() * s, env->y() + env->GraphTop() * s, env->GraphWidth() * s, env->GraphHeight() * s), picture,
                QRectF(0, 0, env->GraphWidth(), env->GraphHeight()));
    // The same painter goes on to other controls and graphs, which must not inherit this clip.
    p.restore();
    Drew(box);
}

namespace {
// What rect takes of part: part's pixels within rect. Part is left with the rest: nothing when
// rect holds it, less what rect takes from an end of it (a region's bands, top to bottom, take a
// part that reaches over several of them band by band), else whole.
QRect Take(QRect& part, const QRect& rect)
{
    // Taken before part is cut down below.
    const QRect taken = part & rect;
    if (rect.contains(part)) {
        part = QRect();
    } else if (rect.left() <= part.left() && rect.right() >= part.right()) {
        // With part on rows 0 to 99 and a band on rows 0 to 39 covering its width, rows 0 to 39
        // are taken and part keeps 40 to 99. A band through the middle leaves part whole, since
        // the rest would be two rectangles; the taken rows are then given out again later.
        if (rect.top() <= part.top() && rect.bottom() >= part.top())
            part.setTop(rect.bottom() + 1);
        else if (rect.bottom() >= part.bottom() && rect.top() <= part.bottom())
            part.setBottom(rect.top() - 1);
    } else if (rect.top() <= part.top() && rect.bottom() >= part.bottom()) {
        if (rect.left() <= part.left() && rect.right() >= part.left())
            part.setLeft(rect.right() + 1);
        else if (rect.right() >= part.right() && rect.left() <= part.right())
            part.setRight(rect.left() - 1);
    }
    return taken;
}
}

// Gives the bounding rectangle of what the graphs drew within rect and takes it off their
// accounts, so asking again for the same rect gives only what remains.
QRect FrontPanel::Redrawn(const QRect& rect)
{
    QRect redrawn;
    for (QRect& r : redrawn_)
        if (!r.isEmpty())
            redrawn |= Take(r, rect);
    return redrawn;
}

// Does the same for the parts noted by Drew. When everything is unsure the answer is all of rect,
// and that stays so until paintEvent has painted the whole panel.
QRect FrontPanel::Unsure(const QRect& rect)
{
    if (allUnsure_)
        return rect;
    // The parts wholly within rect go on screen now; the others stay for their own frames.
    QRect unsure;
    for (size_t i = 0; i < unsure_.size();) {
        QRect& u = unsure_[i];
        unsure |= Take(u, rect);
        if (u.isEmpty()) {
            // The last part fills the gap, so i stays where it is to look at the part moved in.
            u = unsure_.back();
            unsure_.pop_back();
            continue;
        }
        ++i;
    }
    return unsure;
}

// Gives each caption the space to the left and right of its control, up to the nearest obstacle on
// the caption's line. It works in unscaled units and must run before the panel is drawn, so that
// captions are laid out with their room.
void FrontPanel::GiveCaptionsRoom()
{
    // What a caption must not run into: the other controls and the panel's own parts.
    struct Span {
        double Left, Top, Right, Bottom;
    };
    std::vector<Span> taken;
    for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl; ++i)
        if (const ParameterControl* c = session_->Control(i); c && c->UnscaledLeft() > 0)
            taken.push_back({c->UnscaledLeft(), c->UnscaledTop(), c->UnscaledLeft() + c->UnscaledWidth(), c->UnscaledTop() + c->UnscaledHeight()});
    for (const auto& led : {FrontPanelLayout::SyncOscLed(), FrontPanelLayout::SyncEnvLed()})
        taken.push_back({double(led.Left), double(led.Top), double(led.Left + led.Width), double(led.Top + led.Height)});
    // The three envelope graphs, at the same places OpenMac gives them; the two sets of numbers
    // must change together.
    for (const int top : {171, 334, 497})
        taken.push_back({348, double(top), 348 + 218, double(top + 80)});
    constexpr double gap = 2;
    for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl; ++i) {
        ParameterControlView* view = ControlAt(i);
        const ParameterControl* c = view ? &view->Value() : nullptr;
        if (!c || c->UnscaledLeft() <= 0 || c->Caption().empty())
            continue;
        // The room from an earlier run is cleared first, so the line is measured without it.
        ParameterControlPaint::SetCaptionRoom(*view, 0, 0);
        const QRect line = ParameterControlPaint::Caption(*view, 1.0f).Room;
        // QRect's bottom is the last row inside, so one is added to make bottom the first row
        // below the line.
        const double top = c->UnscaledTop() + line.top(), bottom = c->UnscaledTop() + line.bottom() + 1;
        const double centre = c->UnscaledLeft() + c->UnscaledWidth() / 2;
        // Within the control's box, up to its neighbours on the caption's line.
        double low = 0, high = FrontPanelLayout::BaseWidth;
        // The box is chosen by the control's horizontal centre and its top edge; a control in no
        // box keeps the panel's whole width.
        for (const auto& b : FrontPanelLayout::Boxes())
            if (b.X <= centre && centre < b.X + b.W && b.Y <= c->UnscaledTop() && c->UnscaledTop() < b.Y + b.H) {
                low = std::max(low, b.X);
                high = std::min(high, b.X + b.W);
            }
        for (const Span& t : taken) {
            // The control is in the list itself and is known there by its corner.
            if (t.Left == c->UnscaledLeft() && t.Top == c->UnscaledTop())
                continue;
            if (t.Top >= bottom || t.Bottom <= top)
                continue;
            // An obstacle whose centre lies left of the control's centre limits the left side, any
            // other the right side.
            if (t.Left + (t.Right - t.Left) / 2 < centre)
                low = std::max(low, t.Right);
            else
                high = std::min(high, t.Left);
        }
        // For a control from 100 to 140 with a neighbour ending at 80 and the next starting at
        // 170, the room is 100 - 80 - 2 = 18 on the left and 170 - 2 - 140 = 28 on the right.
        ParameterControlPaint::SetCaptionRoom(*view, float(c->UnscaledLeft() - low - gap), float(high - gap - (c->UnscaledLeft() + c->UnscaledWidth())));
        // A picture made already was laid out with the old room, so it is made again.
        if (view->Picture())
            ParameterControlPaint::Paint(*view);
    }
}

// Lays the panel out at scale 1 and draws it for the first time. The graphs get their bounds
// before PaintBuffer, which reads their geometry for their boxes.
void FrontPanel::OpenMac()
{
    opened_ = true;
    scaleWN_ = 1.0f;
    SetInitial();
    GiveCaptionsRoom();
    const int tops[3] = {171, 334, 497};
    for (int g = 0; g < 3; ++g) {
        parts_->Envelopes[size_t(g)]->SetBounds(348, tops[g], 218, 80);
        parts_->Envelopes[size_t(g)]->setVisible(true);
    }
    int tN = 0, tC = 0, tT = 0;
    // When there are no tops for this instrument the labels keep their present ones; the geometry
    // set below reads y() back for that reason.
    if (FrontPanelLayout::LabelTops(session_->Instrument(), tN, tC, tT)) {
        numberLabel_->move(numberLabel_->x(), tN);
        categoryLabel_->move(categoryLabel_->x(), tC);
        nameLabel_->move(nameLabel_->x(), tT);
    }
    categoryLabel_->setGeometry(756, categoryLabel_->y(), 95, 18);
    numberLabel_->setGeometry(702, numberLabel_->y(), 38, 18);
    nameLabel_->setGeometry(702, nameLabel_->y(), 149, 22);
    FitLabels();
    resize(FrontPanelLayout::BaseWidth, FrontPanelLayout::BaseHeight);
    buffer_ = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    PaintBuffer();
}

void FrontPanel::SetInitial()
{
    for (const auto& [led, setup] : {std::pair{parts_->OscSyncLed, FrontPanelLayout::SyncOscLed()},
                                     std::pair{parts_->EnvelopeSyncLed, FrontPanelLayout::SyncEnvLed()}})
        led->SetMe(setup.Caption, setup.Code, setup.Left, setup.Top, setup.Width, setup.Height, setup.CtlType,
                   setup.LedType);
    // b is reused from graph to graph but read only after EnvelopeBinding has returned true for
    // that graph, so one without a binding is left as it was.
    FrontPanelLayout::EnvBinding b;
    for (int g = 0; g < 3; ++g)
        if (FrontPanelLayout::EnvelopeBinding(session_->Instrument(), g, b))
            parts_->Envelopes[size_t(g)]->InitializePar(b.Par[0], b.Par[1], b.Par[2], b.Par[3]);
    for (int g = 0; g < 3; ++g)
        if (FrontPanelLayout::EnvelopeBinding(session_->Instrument(), g, b))
            parts_->Envelopes[size_t(g)]->InitializeNR(b.Nrpn[0], b.Nrpn[1], b.Nrpn[2], b.Nrpn[3]);
}

// Lays the whole picture from the bottom up: background, boxes, logo, titles, display, controls,
// graphs. It also starts the records afresh that partial drawing depends on: pending marks,
// places, graph grounds and covered parts.
void FrontPanel::PaintBuffer()
{
    if (buffer_.isNull())
        return;
    std::optional<QPainter> painter;
    QPainter& p = On(painter, buffer_);
    const double s = scaleWN_;
    const ModelProfile& model = session_->Profile();
    // The titles note their texts again below, so the old notes go first.
    DrawnText::Clear(this);
    // The background is about to cover every control, so nothing remembered of their pixels holds.
    ForgetStraight();
    DrewAll();

    // Buffer is opaque everywhere: the frame may put any part of it on screen as it is.
    const BundlePicture bg = BundlePictures::EditorBackground();
    p.fillRect(buffer_.rect(), QColor(0x46, 0x49, 0x4B));
    if (bg)
        p.drawImage(QRectF(0, 0, 1150 * s, FrontPanelLayout::BackgroundHeight * s), *bg,
                    QRectF(0, 0, 1150, FrontPanelLayout::BackgroundHeight));

    const QColor panel = Rgb(RunState::PanelColor);
    for (const auto& b : FrontPanelLayout::Boxes())
        p.fillRect(QRectF(b.X * s, b.Y * s, b.W * s, b.H * s), panel);

    if (auto logo = BundlePictures::ZorLogoWhiteP()) {
        const auto& r = FrontPanelLayout::LogoRect;
        p.drawImage(QRectF(r.X * s, r.Y * s, r.W * s, r.H * s), *logo, QRectF(0, 0, 180, 51));
    }

    const QFont titleFont = PanelFont(12 * s, true, &buffer_);
    p.setFont(titleFont);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    auto title = [&](const char* text, int x, int y) {
        const QString t = QString::fromLatin1(text);
        p.drawText(QPointF(x * s, y * s), t);
        DrawnText::Note(this, TitleRoom(x, y, titleFont), t, titleFont);
    };
    for (const auto& t : FrontPanelLayout::Titles())
        title(t.Text, t.X, t.Y);
    if (const char* t = FrontPanelLayout::ModelTitle(session_->Instrument()))
        title(t, FrontPanelLayout::ModelTitleX, FrontPanelLayout::ModelTitleY);
    const int lcdTop = FrontPanelLayout::LcdTop(session_->Instrument());
    // A negative top means that this instrument's panel has no display picture.
    if (lcdTop >= 0)
        if (auto lcd = BundlePictures::MoLCD())
            p.drawImage(QRectF(FrontPanelLayout::LcdLeft * s, lcdTop * s, FrontPanelLayout::LcdWidth * s,
                               FrontPanelLayout::LcdHeight * s),
                        *lcd, QRectF(0, 0, FrontPanelLayout::LcdWidth, FrontPanelLayout::LcdHeight));
    if (FrontPanelLayout::HasSubtitle(model)) {
        const QFont f = PanelFont(11 * s, false, &buffer_);
        p.setFont(f);
        p.setPen(QColor(0xDD, 0xDD, 0xDD));
        const QString text = QString::fromLatin1(FrontPanelLayout::Subtitle);
        const int w = int(std::trunc(QFontMetricsF(f, &buffer_).horizontalAdvance(text)));
        const double x = FrontPanelLayout::SubtitleX(scaleWN_, w);
        p.drawText(QPointF(x, 150 * s), text);
        // Centred over the LCD's width.
        const int left = int(std::trunc(675 * s)), right = int(std::trunc(875 * s));
        DrawnText::Note(this, DrawnText::Line(left, int(150 * s), right, f), text, f);
    }

    for (std::vector<QRect>& drawn : places_)
        drawn.clear();
    // From here NotePlace records, and DrawControl draws without saving covered pixels, since the
    // order of drawing does that work.
    composing_ = true;
    // FindCovered takes a higher index to be drawn later, so this order must stay rising.
    for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl; ++i)
        DrawControl(painter, i);
    composing_ = false;
    // Each control was just drawn with its present value, so nothing is left waiting.
    for (int i : pending_)
        isPending_[size_t(i)] = false;
    pending_.clear();
    // The graphs lie over the panel as their widgets do; what is under them is kept for a
    // graph drawn scaled.
    for (size_t g = 0; g < parts_->Envelopes.size(); ++g) {
        graphBox_[g] = parts_->Envelopes[g]->geometry() & buffer_.rect();
        // Copied before the graph is drawn, or the graph itself would become part of its own
        // ground.
        graphGround_[g] = buffer_.copy(graphBox_[g]);
        DrawGraph(painter, g, true);
    }
    FindCovered();
}

// Draws just what changed since the last drawing, so a new value does not cost a whole
// PaintBuffer. Captions that are unchanged stay as they are.
void FrontPanel::DrawPending()
{
    if (buffer_.isNull())
        return;
    std::optional<QPainter> painter;
    for (int i : pending_) {
        isPending_[size_t(i)] = false;
        DrawControl(painter, i, true);
    }
    // Cleared before the graphs because DrawGraph may run PaintBuffer, which draws the controls
    // and clears this list itself.
    pending_.clear();
    // The marks are read one at a time for the same reason: a PaintBuffer started by the first
    // graph clears those of the others, which are then not drawn twice.
    for (size_t g = 0; g < graphPending_.size(); ++g)
        if (graphPending_[g])
            DrawGraph(painter, g, false);
}

// Hands out the panel's up-to-date picture without a paint event. rect is in panel coordinates,
// which are also buffer_'s. When it returns null, at is left untouched and the caller has to go
// through painting. The pointer is to the panel's own image, which later drawing changes.
const QImage* FrontPanel::PixelsOf(const QRect& rect, QPoint& at)
{
    // Buffer as paintEvent would find it: the size it was built for, the controls drawn.
    if (buffer_.isNull() || width() != bufferWidth_ || height() != bufferHeight_ || !buffer_.rect().contains(rect))
        return nullptr;
    DrawPending();
    at = rect.topLeft();
    return &buffer_;
}

// Asks Qt for a repaint and does not redraw buffer_; the flag is ignored.
void FrontPanel::ReDraw(bool) { update(); }

void FrontPanel::ReDrawRect(int left, int top, int width, int height, bool) { update(left, top, width, height); }

// A new size makes the next paintEvent build buffer_ anew; a move alone keeps it.
void FrontPanel::SetBounds(int left, int top, int width, int height)
{
    if (x() != left || y() != top)
        move(left, top);
    if (this->width() != width || this->height() != height)
        resize(width, height);
}

void FrontPanel::ScaleMe(float factor) { ScaleMeMac(factor); }

void FrontPanel::ScaleMeMac(float factor)
{
    if (factor == scaleWN_)
        return;
    // Set first: ControlRect and the layout below all work from it.
    scaleWN_ = factor;
    // The views are shared, so this scale holds for them on any panel that draws them. A panel at
    // another scale draws scaled copies (DrawControlItself).
    for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl; ++i)
        if (ParameterControlView* c = ControlAt(i))
            c->ScaleMe(factor);
    // Only schedules a repaint. paintEvent lays the picture at the new scale when it finds the
    // panel's size changed, so a new scale goes together with a new size.
    ReDraw(false);
    const auto l = FrontPanelLayout::ScaledOwnLayout(factor, session_->Instrument());
    for (int g = 0; g < 3; ++g) {
        EnvelopeGraphControl* e = parts_->Envelopes[size_t(g)];
        e->ScaleMe(scaleWN_);
        e->SetBounds(l.Env[size_t(g)].Left, l.Env[size_t(g)].Top, l.Env[size_t(g)].Width, l.Env[size_t(g)].Height);
    }
    parts_->OscSyncLed->ScaleMe(factor);
    parts_->EnvelopeSyncLed->ScaleMe(factor);
    LayoutOwnControls(factor, true);
}

// Places the three labels for a scale, and with fonts set gives them fonts of that scale.
// FitLabels comes last because it measures the text against the new width and font.
void FrontPanel::LayoutOwnControls(float factor, bool fonts)
{
    const auto l = FrontPanelLayout::ScaledOwnLayout(factor, session_->Instrument());
    auto place = [&](QLabel* label, const Rect& r, double size, bool bold) {
        label->setGeometry(r.Left, l.LabelTops ? r.Top : label->y(), r.Width, r.Height);
        if (fonts) {
            QFont f = PanelFont(size, bold, label);
            label->setFont(f);
        }
    };
    place(numberLabel_, l.CurSndN, l.FontN, false);
    place(categoryLabel_, l.CurSndC, l.FontC, false);
    place(nameLabel_, l.CurSndT, l.FontT, true);
    FitLabels();
}

// Tests the point against the controls' rectangles at this panel's scale; the callers take -1 as
// no control there.
int FrontPanel::FindControl(int x, int y) const
{
    return FrontPanelLayout::FindControl([this](int i) { return ControlRect(i); }, x, y);
}

int FrontPanel::FindFlash(int x, int y) const { return FrontPanelLayout::FindFlash(scaleWN_, x, y); }

// Opens the section pop-up on one section. Its values and LEDs are brought up to date before
// ShowMe, so it does not appear with old ones.
void FrontPanel::FlashMe(int section)
{
    EditorViews& views = views_;
    ProgramDisplay::DisplayFlashEakb(*session_, views);
    if (auto* pop = views.SectionPopupProgramPanel()) {
        pop->SetSyncLed(600, SyncLed(600));
        pop->SetSyncLed(601, SyncLed(601));
    }
    if (auto* w = views.SectionPopup())
        w->ShowMe(section);
}

// Sets the value in the session's control at once and leaves the drawing for later. Without redraw
// the control stays pending until the next paint or PixelsOf.
void FrontPanel::ParSetValue(int index, int value, bool send, bool redraw)
{
    ParameterControl* c = session_->Control(index);
    if (!c)
        return;
    c->SetValue(*session_, value, send);
    // The value is already set; before the first drawing, or for an index beyond the panel's
    // controls, there is nothing to draw.
    if (buffer_.isNull() || index > FrontPanelLayout::LastControl)
        return;
    // The flag keeps an index in pending_ once, however many values arrive before a frame: ten
    // steps of one knob cost one drawing.
    if (!isPending_[size_t(index)]) {
        isPending_[size_t(index)] = true;
        pending_.push_back(index);
    }
    if (redraw) {
        const Rect r = ControlRect(index);
        FrameUpdates::Update(this, QRect(r.Left, r.Top, r.Width, r.Height), this);
    }
}

EditViews::EnvelopeGraph* FrontPanel::FilterEnvelope() { return parts_->Envelopes[0]; }
EditViews::EnvelopeGraph* FrontPanel::AmpEnvelope() { return parts_->Envelopes[1]; }
EditViews::EnvelopeGraph* FrontPanel::ThirdEnvelope() { return parts_->Envelopes[2]; }

void FrontPanel::SetLabels(const std::string& name, const std::string& category, const std::string& number)
{
    nameLabel_->setText(ProgramNameText::Shown(name));
    categoryLabel_->setText(QString::fromLatin1(category.c_str()));
    numberLabel_->setText(QString::fromLatin1(number.c_str()));
    FitLabels();
}

// Fits each label's text to its width and sets the tooltip to match. It can run again after any
// change of text, width or font, because the full text is kept in the label's "wholeText"
// property.
void FrontPanel::FitLabels()
{
    const std::pair<QLabel*, const char*> labels[] = {
        {nameLabel_, "Program name -click to rename"}, {categoryLabel_, "Program category - click to change"}, {numberLabel_, nullptr}};
    for (const auto& [label, hint] : labels) {
        // The whole text when it fits (the blanks that end a name show nothing), else the label
        // takes the room beside it, else the text shows shortened and whole in the tooltip.
        QString whole = label->property("wholeText").toString();
        // Text ending in an ellipsis is taken as shortened by an earlier call, so the kept text
        // stands; any other text is new and replaces it.
        if (!label->text().endsWith(QChar(0x2026)))
            whole = label->text();
        label->setProperty("wholeText", whole);
        QString trimmed = whole;
        while (trimmed.endsWith(' '))
            trimmed.chop(1);
        // Starts from the full text each time, so a label that has become wider shows it whole
        // again.
        label->setText(whole);
        label->setToolTip({});
        if (QFontMetrics(label->font()).horizontalAdvance(trimmed) > label->contentsRect().width()) {
            label->setText(trimmed);
            TextFit::Control(label);
        }
        // Text that only lost its closing blanks does not count as shortened.
        const bool shortened = label->text() != whole && label->text() != trimmed;
        const QString tip = shortened ? trimmed : QString();
        // A shortened text comes first with the hint on the line below; a label without a hint
        // shows the text alone, or no tooltip.
        label->setToolTip(hint ? (tip.isEmpty() ? QString::fromUtf8(hint) : tip + "\n" + QString::fromUtf8(hint)) : tip);
    }
}

// The LED's value, or 0 for a code that has no LED.
int FrontPanel::SyncLed(int code) const
{
    const ZeltLed* led = parts_->Led(code);
    return led ? int(led->Value()) : 0;
}

void FrontPanel::SetSyncLed(int code, int value)
{
    if (ZeltLed* led = parts_->Led(code))
        led->SetValue(value);
}

// Returns whether a control took the press; mousePressEvent lets drags and the release through
// only then.
bool FrontPanel::EventMouseDown(int x, int y, bool contextual)
{
    const bool sequencerShown = views_.SequencerViewShown();
    // A contextual click opens a section's pop-up only while the sequencer is not shown; otherwise
    // it goes on to the controls like a plain press. It returns false, so no drag follows it.
    if (!sequencerShown && contextual) {
        const int s = FindFlash(x, y);
        if (s != -1)
            FlashMe(s);
        return false;
    }
    const int i = FindControl(x, y);
    if (i == -1)
        return false;
    // The control pressed, not the one under the pointer, gets the drag and the release, so a knob
    // keeps turning when the pointer leaves it.
    curControl_ = i;
    ParameterControlView* c = ControlAt(i);
    const Rect r = ControlRect(i);
    return c->MouseDown(ToControl(*c, x - r.Left), ToControl(*c, y - r.Top));
}

void FrontPanel::EventMouseDrag(int x, int y)
{
    if (ParameterControlView* c = ControlAt(curControl_)) {
        const Rect r = ControlRect(curControl_);
        c->MouseDrag(ToControl(*c, x - r.Left), ToControl(*c, y - r.Top));
    }
}

void FrontPanel::EventMouseUp(int x, int y)
{
    if (ParameterControlView* c = ControlAt(curControl_)) {
        const Rect r = ControlRect(curControl_);
        c->MouseUp(ToControl(*c, x - r.Left), ToControl(*c, y - r.Top));
    }
}

// Finds the control by the last position noted by EventMouseMove and not by the position passed
// in. False means that no control took the turn.
bool FrontPanel::EventMouseWheel(int, int, int, int deltaY)
{
    const int i = FindControl(pointerX_, pointerY_);
    if (i == -1)
        return false;
    return ControlAt(i)->MouseWheel(deltaY);
}

void FrontPanel::EventMouseMove(int x, int y)
{
    pointerX_ = x;
    pointerY_ = y;
}

void FrontPanel::NameLabelReleased()
{
    EditorCommands::RenameEditProgram(session_->EditProgram(), links_);
}

void FrontPanel::CategoryLabelReleased() { EditorCommands::CatMenuPop(*session_, links_, CategoryTarget::EditProgram, 0, 0); }

void FrontPanel::paintEvent(QPaintEvent* e)
{
    if (width() != bufferWidth_ || height() != bufferHeight_) {
        // The image is at least one pixel each way, so the size asked for is kept apart in
        // bufferWidth_ and bufferHeight_. Compared with the image's own size, a panel of width 0
        // would be rebuilt at every paint.
        buffer_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
        bufferWidth_ = width();
        bufferHeight_ = height();
        PaintBuffer();
    }
    DrawPending();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), buffer_);
    // The window now holds Buffer where it was painted.
    const QRegion& painted = e->region();
    // Only a paint of the whole panel ends the state where everything is unsure; a smaller one
    // strikes off just the listed parts it covers completely.
    if (painted.contains(rect())) {
        allUnsure_ = false;
        unsure_.clear();
    } else {
        unsure_.erase(std::remove_if(unsure_.begin(), unsure_.end(), [&](const QRect& u) { return painted.contains(u); }),
                      unsure_.end());
    }
    for (QRect& r : redrawn_)
        if (painted.contains(r))
            r = QRect();
    // Started once, by the first paint.
    if (!warming_)
        StartWarming();
}

// Also true before the first paint has started the work, so false means that it has been done.
bool FrontPanel::Warming() const { return !warming_ || warming_->Busy(); }

void FrontPanel::StartWarming()
{
    // Once the panel has been painted (the window is up), the stamps of every value text its
    // knobs and menus can show are made while the event loop idles, so that a value shown the
    // first time finds its text's stamp made. Three quarters of the stamps kept at most, so
    // that the texts drawn meanwhile do not make them all forgotten.
    warming_ = new StampWarming(this);
    // The envelope graphs' filled areas and lines, each shape a value of one of their stages would
    // lay (worked out for each, a fifth to a half of the rest of the graph's change); then the room
    // the shapes of values after other stages moved are worked out in.
    std::vector<QPointer<EnvelopeGraphControl>> graphs(parts_->Envelopes.begin(), parts_->Envelopes.end());
    // Each job does one small piece for each call: true asks to be called again, false says the
    // job is finished. A graph deleted meanwhile reads as null and is passed over.
    warming_->Add([graphs = std::move(graphs)] {
        for (const QPointer<EnvelopeGraphControl>& g : graphs)
            if (g && g->MakeFillAhead())
                return true;
        for (const QPointer<EnvelopeGraphControl>& g : graphs)
            if (g && g->MakeRoomAhead())
                return true;
        return false;
    });
    // What the job needs is taken now: the panel may outlive its session.
    struct Item {
        ParameterControlPaint::ValueBox Box;
        const std::vector<std::string>* Captions;
    };
    auto captions = std::make_shared<std::map<int, std::vector<std::string>>>();
    std::vector<Item> items;
    for (int index = 0; index <= 110; ++index) {
        const ParameterControl* model = session_->Control(index);
        const ParameterControlView* c = ControlAt(index);
        if (!model || !c || c->Scale() <= 0
            || (model->ControlType() != ParameterControl::TypeKnob && model->ControlType() != ParameterControl::TypeList))
            continue;
        // Controls of one caption kind share a list, which grows to the largest maximum: a first
        // control up to 99 fills 0 to 99, a later one up to 127 adds 100 to 127. Entries of a
        // std::map stay in place as others are added, so the pointers kept in items hold; the job
        // keeps the map alive.
        auto& texts = (*captions)[model->CaptionKind()];
        for (int v = int(texts.size()); v <= model->Max(); ++v)
            texts.push_back(ValueCaptions::ValueText(session_->Profile(), model->CaptionKind(), v));
        items.push_back({ParameterControlPaint::BoxOf(*c), &texts});
    }
    // item and value live in the job between calls, so each call goes on where the last one
    // stopped and makes one stamp.
    warming_->Add([captions, items = std::move(items), item = size_t(0), value = size_t(0)]() mutable {
        for (; item < items.size(); ++item, value = 0) {
            if (ZeltDraw::StampCount() >= ZeltDraw::StampLimit * 3 / 4)
                return false;
            if (value < items[item].Captions->size()) {
                ParameterControlPaint::MakeValueStamp(items[item].Box, (*items[item].Captions)[value++]);
                return true;
            }
        }
        return false;
    });
    // The knobs' grounds, one for each frame of the film their values show: drawing one is a
    // painter on a new picture, which a value shown the first time would pay. Knobs of one size
    // share them; at most half of the grounds kept, so those drawn meanwhile stay.
    std::vector<int> knobs;
    for (int index = 0; index <= 110; ++index)
        if (const ParameterControl* model = session_->Control(index); model && ControlAt(index)
                                                                       && model->ControlType() == ParameterControl::TypeKnob)
            knobs.push_back(index);
    warming_->Add([this, session = QPointer<EditSession>(session_), knobs = std::move(knobs), item = size_t(0),
                   value = 0, frames = std::set<int>()]() mutable {
        // frames holds the film frames already met for this knob, so values that show the same
        // frame are passed over. It starts empty for each knob.
        for (; session && item < knobs.size(); ++item, value = 0, frames.clear()) {
            if (controls_.PaintCache().Grounds().size() >= 1024)
                return false;
            const ParameterControlView* c = ControlAt(knobs[item]);
            const ParameterControl* model = session->Control(knobs[item]);
            if (!c || !model)
                continue;
            for (; model->Min() + value <= model->Max(); ++value)
                if (frames.insert(c->GetValueK(model->Min() + value)).second) {
                    // value moves on here because the return skips the loop's own step; otherwise
                    // the next call would look at this value again.
                    ParameterControlPaint::MakeKnobGround(*c, model->Min() + value++);
                    return true;
                }
        }
        return false;
    });
    if (!statusLine_)
        return;
    // The status line's texts for each control's NRPN, sent and received, at every value: most
    // of their runs ("Rec. NRPN Index: ", a number) are stamped already, so a piece goes on
    // until it has made a stamp or looked at a few texts.
    struct Range {
        int Nrpn, Min, Max;
    };
    std::vector<Range> ranges;
    std::set<int> numbers;
    for (int index = FrontPanelLayout::FirstControl; index <= FrontPanelLayout::LastControl; ++index)
        if (const ParameterControl* model = session_->Control(index);
            model && ControlAt(index) && model->Nrpn() >= 0 && model->Max() >= model->Min() && numbers.insert(model->Nrpn()).second)
            ranges.push_back({model->Nrpn(), model->Min(), model->Max()});
    warming_->Add([label = QPointer<ZeltLabel>(statusLine_), ranges = std::move(ranges), range = size_t(0), value = 0, received = true]() mutable {
        for (int looked = 0; label && range < ranges.size() && looked < 16; ++looked) {
            if (ZeltDraw::StampCount() >= ZeltDraw::StampLimit * 3 / 4)
                return false;
            const Range& r = ranges[range];
            const size_t before = ZeltDraw::StampCount();
            // Values below zero are left out: a range of -64 to 63 is run through from 0 to 63.
            label->MakeStamps(NrpnStatus::Text(received, r.Nrpn, std::max(r.Min, 0) + value));
            // Each value is done twice, first as received, then as sent; value moves on when
            // received is true again. For 0 to 63 the step to 64 goes beyond the range and starts
            // the next one.
            received = !received;
            if (received && ++value > r.Max - std::max(r.Min, 0)) {
                ++range;
                value = 0;
            }
            if (ZeltDraw::StampCount() != before)
                return true;
        }
        return label && range < ranges.size();
    });
}

bool FrontPanel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Over a control whose caption shows shortened, the whole caption.
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = FindControl(help->pos().x(), help->pos().y());
    const ParameterControlView* c = ControlAt(i);
    const QString tip = c ? ParameterControlPaint::CaptionTip(*c, scaleWN_) : QString();
    // No control here, or its caption shows whole: a tooltip still up from another control is
    // taken down.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const Rect r = ControlRect(i);
    // With the control's rectangle given, Qt takes the tooltip down once the pointer leaves that
    // control.
    QToolTip::showText(help->globalPos(), tip, this, QRect(r.Left, r.Top, r.Width, r.Height));
    return true;
}

// The first show lays the panel out before the base class goes on; later shows keep what was
// built.
void FrontPanel::showEvent(QShowEvent* event)
{
    if (!opened_)
        OpenMac();
    QWidget::showEvent(event);
}

void FrontPanel::mousePressEvent(QMouseEvent* event)
{
    const bool contextual = event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    const QPoint pt = event->position().toPoint();
    pressTaken_ = EventMouseDown(pt.x(), pt.y(), contextual);
    // Accepted even when no control took it, so the press does not go on to the parent widget.
    event->accept();
}

void FrontPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    // Without a button the position is kept for the wheel; with one, it is a drag, and only if the
    // press was taken.
    if (event->buttons() == Qt::NoButton)
        EventMouseMove(pt.x(), pt.y());
    else if (pressTaken_)
        EventMouseDrag(pt.x(), pt.y());
}

void FrontPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressTaken_) {
        // Cleared before the control is told, so one press gives one release whatever EventMouseUp
        // sets off.
        pressTaken_ = false;
        const QPoint pt = event->position().toPoint();
        EventMouseUp(pt.x(), pt.y());
    }
}

void FrontPanel::wheelEvent(QWheelEvent* event)
{
    const QPoint pt = event->position().toPoint();
    const int dy = ParameterControlView::WheelDeltaFromQt(event->angleDelta().y());
    // A turn that no control took is ignored, which lets Qt offer it to the parent widget.
    if (EventMouseWheel(pt.x(), pt.y(), event->angleDelta().x(), dy))
        event->accept();
    else
        event->ignore();
}

// Makes the labels act as buttons: the press is swallowed and the action runs on release. The
// number label swallows its clicks too, but has no action.
bool FrontPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == nameLabel_ || watched == categoryLabel_ || watched == numberLabel_) {
        if (event->type() == QEvent::MouseButtonPress)
            return true; // the label takes the press
        if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == nameLabel_)
                NameLabelReleased();
            else if (watched == categoryLabel_)
                CategoryLabelReleased();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

