#include "controls/view/EnvelopeGraphControl.h"
#include "model/EditSession.h"

#include "model/view/BundlePictures.h"
#include "model/ParameterControl.h"
#include "controls/ThinLineCoverage.h"
#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <span>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
// A premultiplied pixel times an alpha, rounded as the raster engine does.
quint32 ByteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}
}

EnvelopeGraphControl::EnvelopeGraphControl(EditSession* session, std::function<void()> changed, QWidget* parent)
    : ZeltControl(parent), session_(session), changed_(std::move(changed))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The fill colour at each coverage, as the painter lays it.
    const quint32 colour = ZeltDraw::Rgb(0x5F4405).rgba();
    for (quint32 c = 0; c < 255; ++c)
        fillShades_[c] = ByteMul(colour, c);
    fillShades_[255] = colour;
    // Opened at once, so a panel may bind and load the graph before it is shown.
    OpenOnce();
}

void EnvelopeGraphControl::Open()
{
    Initialize(10, 10, 200, 58, 3, true, true);
    PaintMeP();
}

void EnvelopeGraphControl::Initialize(int left, int top, int width, int height, int, bool withBackground, bool withGrid)
{
    lines_.reset();
    scaleWN_ = 1.0f;
    graphLeft_ = left;
    graphTop_ = top;
    graphWidth_ = width;
    graphHeight_ = height;
    hasGrid_ = withGrid;
    lineCount_ = 3;
    hasBackground_ = withBackground;
    if (hasBackground_) {
        background_ = ZeltDraw::NewPicture(graphWidth_, graphHeight_);
        background_.fill(Qt::transparent);
        const BundlePicture bk = BundlePictures::EnvBkNew();
        if (bk && !bk->isNull()) {
            QPainter p(&background_);
            p.drawImage(QPoint(0, 0), *bk);
        } else {
            background_.fill(ZeltDraw::Rgb(0x1A1A1A)); // no background picture: a plain dark field
        }
        opaque_ = true;
        for (int y = 0; y < background_.height() && opaque_; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(background_.constScanLine(y));
            opaque_ = std::all_of(line, line + background_.width(), [](QRgb c) { return qAlpha(c) == 255; });
        }
    }
    // The columns of the background that are all alike (within its frame): the envelope drawn
    // there moved sideways is the picture moved sideways.
    auto sameColumn = [&](int x, int as) {
        for (int y = 0; y < background_.height(); ++y)
            if (background_.pixel(x, y) != background_.pixel(as, y))
                return false;
        return true;
    };
    plainLeft_ = 0;
    plainRight_ = -1;
    if (!background_.isNull()) {
        const int middle = background_.width() / 2;
        plainLeft_ = plainRight_ = middle;
        while (plainLeft_ > 0 && sameColumn(plainLeft_ - 1, middle))
            --plainLeft_;
        while (plainRight_ + 1 < background_.width() && sameColumn(plainRight_ + 1, middle))
            ++plainRight_;
    }
    shift_ = {};
    fixedLevel_[1] = fixedLevel_[3] = fixedLevel_[4] = true;
    draggable_[1] = draggable_[2] = draggable_[4] = true;
    maxX_ = 127;
    minY_ = 0;
    maxY_ = 127;
    scale_ = float(double(graphHeight_ - 6) / 127.0);
    drawnIn_ = nullptr;
    in_ = QImage();
    picture_ = ZeltDraw::NewPicture(graphWidth_, graphHeight_);
    SetValueY(1, 127);
    SetValueX(3, 80);
    stale_ = picture_.rect();
}

void EnvelopeGraphControl::InitializePar(int attack, int decay, int sustain, int release)
{
    attackParam_ = attack;
    decayParam_ = decay;
    sustainParam_ = sustain;
    releaseParam_ = release;
}

void EnvelopeGraphControl::InitializeNR(int attack, int decay, int sustain, int release)
{
    attackNrpn_ = attack;
    decayNrpn_ = decay;
    sustainNrpn_ = sustain;
    releaseNrpn_ = release;
}

void EnvelopeGraphControl::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void EnvelopeGraphControl::SetValueX(int point, int time)
{
    if (point < 1 || point > 12)
        return;
    const Points beforeX = pointX_;
    valueX_[size_t(point)] = time;
    for (size_t i = 1; i <= 10; ++i)
        pointX_[i] = int(std::trunc(double(pointX_[i - 1]) + double(valueX_[i]) * double(scale_)));
    StaleMoved(beforeX, pointY_);
}

void EnvelopeGraphControl::SetValueY(int point, int level)
{
    if (point < 0 || point > 12 || level < minY_ || level > maxY_)
        return;
    const Points beforeY = pointY_;
    valueY_[size_t(point)] = level;
    valueY_[3] = valueY_[2];
    for (size_t i = 0; i <= 10; ++i)
        pointY_[i] = int(std::trunc(double(graphHeight_ - 3) - double(valueY_[i]) * double(scale_)));
    StaleMoved(pointX_, beforeY);
}

void EnvelopeGraphControl::StaleMoved(const Points& beforeX, const Points& beforeY)
{
    const QRect whole(0, 0, graphWidth_, graphHeight_);
    const int last = std::min(lineCount_ + 1, 10);
    auto moved = [&](int i) { return pointX_[size_t(i)] != beforeX[size_t(i)] || pointY_[size_t(i)] != beforeY[size_t(i)]; };
    // The held value's text shows the value, moved or not.
    if (down_) {
        stale_ = whole;
        return;
    }
    // A base line of the filled area that is not level, or moves, changes the area all along it.
    const bool level = beforeY[0] == beforeY[size_t(last)] && pointY_[0] == pointY_[size_t(last)] && pointY_[0] == beforeY[0];
    if (!level) {
        bool any = false;
        for (int i = 0; i <= last && !any; ++i)
            any = moved(i);
        if (any)
            stale_ = whole;
        return;
    }
    // Each segment that moved, before and after, down to the base line it is filled to, with
    // room for the antialiased edges and the handles. A level segment moved sideways whole
    // changes only at its ends (the sustain's when the attack or decay time changes).
    const int base = pointY_[0];
    constexpr int room = 3;
    auto stale = [&](int left, int right, int top, int bottom) {
        stale_ |= QRect(QPoint(left - room, std::min(top, base) - room), QPoint(right + room, std::max(bottom, base) + room)) & whole;
    };
    // A time that moves its point and every later one by the same distance (the later times
    // are widths) moves the rest of the envelope sideways: over the background's plain columns
    // it is moved as it is drawn, and only the segment before the point is drawn anew.
    int first = 0;
    while (first <= last && !moved(first))
        ++first;
    if (first > 0 && first <= last && stale_.isEmpty() && shift_.By == 0) {
        const int by = pointX_[size_t(first)] - beforeX[size_t(first)];
        bool sideways = by != 0;
        int top = base;
        for (int i = first; i <= last && sideways; ++i) {
            sideways = pointX_[size_t(i)] - beforeX[size_t(i)] == by && pointY_[size_t(i)] == beforeY[size_t(i)];
            top = std::min(top, pointY_[size_t(i)]);
        }
        // The columns from just after the point to the envelope's end, taken from within the
        // plain columns.
        const int from = std::max(pointX_[size_t(first)], beforeX[size_t(first)]) + room + 1;
        const int end = std::max(pointX_[size_t(last)], beforeX[size_t(last)]) + room;
        if (sideways && from - std::max(by, 0) >= plainLeft_ && end - std::min(by, 0) <= plainRight_) {
            if (end >= from)
                shift_ = {from, end, by, std::max(top - room, 0), std::min(base + room, graphHeight_ - 1)};
            stale(std::min(pointX_[size_t(first - 1)], beforeX[size_t(first - 1)]), from - 1 - room,
                  std::min({pointY_[size_t(first - 1)], pointY_[size_t(first)]}), base);
            return;
        }
    }
    for (int i = 0; i < last; ++i) {
        const size_t a = size_t(i), b = a + 1;
        if (!moved(i) && !moved(i + 1))
            continue;
        if (pointY_[a] == pointY_[b] && beforeY[a] == beforeY[b] && pointY_[a] == beforeY[a]
            && pointX_[a] - beforeX[a] == pointX_[b] - beforeX[b]) {
            for (const size_t end : {a, b})
                stale(std::min(pointX_[end], beforeX[end]), std::max(pointX_[end], beforeX[end]), pointY_[end], pointY_[end]);
            continue;
        }
        for (const bool now : {false, true}) {
            const Points& x = now ? pointX_ : beforeX;
            const Points& y = now ? pointY_ : beforeY;
            stale(std::min(x[a], x[b]), std::max(x[a], x[b]), std::min(y[a], y[b]), std::max(y[a], y[b]));
        }
    }
}

void EnvelopeGraphControl::SetValue(int stage, int value)
{
    switch (stage) {
    case 0: SetValueX(1, value); break;
    case 1: SetValueX(2, value); break;
    case 2: SetValueY(2, value); break;
    case 3: SetValueX(4, value); break;
    default: break;
    }
    ShowLater();
}

void EnvelopeGraphControl::ShowLater()
{
    // Drawn when painted: a burst of values draws the graph once, at the next frame. A value
    // that moves no breakpoint by a pixel changes nothing.
    if (stale_.isEmpty() && shift_.By == 0)
        return;
    if (changed_)
        changed_();
    else
        FrameUpdates::Update(this);
}

bool EnvelopeGraphControl::DrawIn(QImage& host, QPoint at, bool whole, QRect& changed)
{
    const QRect area(at, QSize(graphWidth_, graphHeight_));
    if (host.format() != QImage::Format_ARGB32_Premultiplied || area.isEmpty() || !host.rect().contains(area) || picture_.isNull())
        return false;
    uchar* const first = host.bits() + qsizetype(at.y()) * host.bytesPerLine() + qsizetype(at.x()) * 4;
    if (first != drawnIn_ || host.bytesPerLine() != drawnInStride_) {
        // Those pixels as a picture, made again only when they are others (a picture made for
        // each value costs an allocation).
        drawnIn_ = first;
        drawnInStride_ = host.bytesPerLine();
        in_ = QImage(first, graphWidth_, graphHeight_, host.bytesPerLine(), host.format());
        whole = true;
    }
    if (whole) {
        stale_ = picture_.rect();
        shift_ = {};
    }
    // For this call its picture is host's pixels there; its own comes back after.
    lines_.reset();
    picture_.swap(in_);
    inHost_ = true;
    if (!stale_.isEmpty() || shift_.By != 0)
        DrawStale();
    inHost_ = false;
    lines_.reset();
    picture_.swap(in_);
    changed = std::exchange(untaken_, QRect());
    return true;
}

void EnvelopeGraphControl::OwnPicture()
{
    if (inHost_ || !drawnIn_)
        return;
    drawnIn_ = nullptr;
    in_ = QImage();
    stale_ = picture_.rect();
    shift_ = {};
}

const QImage& EnvelopeGraphControl::Picture()
{
    OwnPicture();
    if (!stale_.isEmpty() || shift_.By != 0)
        DrawStale();
    return picture_;
}

const QImage& EnvelopeGraphControl::TakePicture(QRect& changed)
{
    Picture();
    changed = std::exchange(untaken_, QRect());
    return picture_;
}

void EnvelopeGraphControl::SetValueS(int attack, int decay, int sustain, int release)
{
    SetValueX(1, attack);
    SetValueX(2, decay);
    SetValueY(2, sustain);
    SetValueX(4, release);
    ShowLater();
}

void EnvelopeGraphControl::ValueChangedX(int point, int time)
{
    if (!session_)
        return;
    if (point == 1)
        ParameterControl::SendParamChange(*session_, 1, attackParam_, -1, attackNrpn_, time, true);
    else if (point == 2)
        ParameterControl::SendParamChange(*session_, 1, decayParam_, -1, decayNrpn_, time, true);
    else if (point == 4)
        ParameterControl::SendParamChange(*session_, 1, releaseParam_, -1, releaseNrpn_, time, true);
}

void EnvelopeGraphControl::ValueChangedY(int point, int level)
{
    if (session_ && point == 2)
        ParameterControl::SendParamChange(*session_, 1, sustainParam_, -1, sustainNrpn_, level, true);
}

void EnvelopeGraphControl::ReDraw(bool)
{
    if (changed_)
        changed_();
    else
        update();
}

bool EnvelopeGraphControl::MouseDown(int x, int y)
{
    dragOn_ = false;
    const double s = scaleWN_;
    for (int i = 0; i <= lineCount_ + 1 && i <= 10; ++i) {
        const size_t k = size_t(i);
        const bool inX = (double(pointX_[k]) - 6 + graphLeft_) * s < x && x < (double(pointX_[k]) + 6 + graphLeft_) * s;
        const bool inY = (double(pointY_[k]) - 6 + graphTop_) * s < y && y < (double(pointY_[k]) + 6 + graphTop_) * s;
        if (inX && inY && draggable_[k]) {
            downIndex_ = i;
            down_ = true;
            currentY_ = y;
            currentX_ = x;
            dragOn_ = true;
            downValueX_ = valueX_[k];
            downValueY_ = valueY_[k];
            return true;
        }
    }
    return false;
}

void EnvelopeGraphControl::MouseDrag(int x, int y)
{
    if (!dragOn_)
        return;
    const size_t k = size_t(downIndex_);
    if (x != lastDragX_) {
        lastDragX_ = x;
        int time = x - currentX_ + downValueX_;
        if (time > maxX_)
            time = maxX_;
        if (time < 0)
            time = 0;
        if (time == valueX_[k])
            return;
        SetValueX(downIndex_, time);
        ValueChangedX(downIndex_, valueX_[k]);
    }
    if (y != lastDragY_ && !fixedLevel_[k]) {
        lastDragY_ = y;
        int level = currentY_ - y + downValueY_;
        if (level > maxY_)
            level = maxY_;
        if (level < minY_)
            level = minY_;
        if (level == valueY_[k])
            return;
        SetValueY(downIndex_, level);
        ValueChangedY(downIndex_, valueY_[k]);
    }
}

void EnvelopeGraphControl::MouseUp(int, int)
{
    dragOn_ = false;
    down_ = false;
    stale_ = QRect(0, 0, graphWidth_, graphHeight_);
    if (hasBackground_)
        PaintMeP();
    else
        PaintMe();
    ReDraw(false);
}

void EnvelopeGraphControl::DrawEnvelope(QPainter* given, const QRect& part)
{
    constexpr int room = 3; // an antialiased line's and a handle's pixels around their points
    // The painter only where a line cannot be laid from its kept shape, or for the held value's
    // text: begun and clipped only then.
    QPainter* painter = given;
    auto g = [&]() -> QPainter& {
        if (!painter) {
            painter = &Lines();
            painter->setClipRect(part);
        }
        return *painter;
    };
    for (int i = 0; i <= lineCount_; ++i) {
        const QPoint a(pointX_[size_t(i)], pointY_[size_t(i)]), b(pointX_[size_t(i) + 1], pointY_[size_t(i) + 1]);
        if (!QRect(a, b).normalized().adjusted(-room, -room, room, room).intersects(part))
            continue;
        // A line cut at the picture's edge is laid otherwise than one drawn whole: the painter.
        if (picture_.rect().contains(a) && picture_.rect().contains(b)) {
            LayStroke(a, b, part);
        } else {
            g().setPen(ZeltDraw::Rgb(0xC9910E));
            g().drawLine(a, b);
        }
    }
    // The handles: the dot the painter fills, its colour at each pixel's coverage, drawn once and
    // laid at each handle as the painter lays a solid colour (a path filled per handle and value
    // cost more than the rest of the graph).
    if (dot_.isNull()) {
        dot_ = ZeltDraw::NewPicture(2 * room + 1, 2 * room + 1);
        QPainter d(&dot_);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(Qt::NoPen);
        d.setBrush(ZeltDraw::Rgb(0xC9910E));
        d.drawEllipse(QRectF(room - 2, room - 2, 4, 4));
    }
    const QRect area = part & picture_.rect();
    uchar* const bits = picture_.bits(); // once: each scanLine() checks whether to detach
    const qsizetype stride = picture_.bytesPerLine();
    for (int i = 0; i <= lineCount_ + 1; ++i) {
        if (!draggable_[size_t(i)])
            continue;
        const QPoint at(pointX_[size_t(i)] - room, pointY_[size_t(i)] - room);
        const QRect laid = QRect(at, dot_.size()) & area;
        for (int y = laid.top(); y <= laid.bottom(); ++y) {
            auto* to = reinterpret_cast<quint32*>(bits + y * stride);
            const auto* from = reinterpret_cast<const quint32*>(dot_.constScanLine(y - at.y())) - at.x();
            for (int x = laid.left(); x <= laid.right(); ++x)
                if (const quint32 c = from[x])
                    to[x] = c + ByteMul(to[x], 255 - qAlpha(c));
        }
    }
    if (down_ && downIndex_ >= 0 && downIndex_ <= 12) {
        const size_t k = size_t(downIndex_);
        g().setPen(ZeltDraw::Rgb(0xF4CFA6));
        g().setFont(ZeltDraw::SystemFont(g().device(), 9));
        const QString t = QString::number(valueX_[k]) + " , " + QString::number(valueY_[k]);
        g().drawText(QPointF(pointX_[k] + 5, pointY_[k] < 15 ? 15 : pointY_[k]), t);
    }
}

void EnvelopeGraphControl::PaintMeP()
{
    stale_ = picture_.rect();
    DrawStale();
}

void EnvelopeGraphControl::DrawStale()
{
    OwnPicture();
    const QRect part = std::exchange(stale_, QRect()) & picture_.rect();
    const Shift shift = std::exchange(shift_, Shift{});
    if (shift.By != 0 && part != picture_.rect()) {
        // The rows the envelope's moved part lies on, moved sideways over the plain columns.
        const int width = shift.To - shift.From + 1;
        auto* bits = picture_.bits();
        const qsizetype stride = picture_.bytesPerLine();
        for (int y = shift.Top; y <= shift.Bottom; ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::memmove(row + shift.From, row + shift.From - shift.By, size_t(width) * 4);
        }
        untaken_ |= QRect(shift.From, shift.Top, width, shift.Bottom - shift.Top + 1);
    }
    if (part.isEmpty())
        return;
    untaken_ |= part;
    // The background laid on a clear picture is the background: its pixels are copied.
    const bool copy = !background_.isNull() && background_.size() == picture_.size() && background_.format() == picture_.format();
    uchar* const bits = picture_.bits();
    const uchar* const backgroundBits = background_.constBits();
    const qsizetype stride = picture_.bytesPerLine(), backgroundStride = background_.bytesPerLine();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(bits + y * stride) + part.left();
        if (copy)
            std::memcpy(to, reinterpret_cast<const QRgb*>(backgroundBits + y * backgroundStride) + part.left(), size_t(part.width()) * 4);
        else
            std::fill(to, to + part.width(), QRgb(0));
    }
    const int base = pointY_[0];
    bool inSteps = copy && base == pointY_[4];
    for (size_t i = 0; i < 4 && inSteps; ++i)
        inSteps = pointX_[i] <= pointX_[i + 1] && pointY_[i] <= base;
    if (inSteps) {
        // The filled area segment by segment, each down to the base line between its points'
        // columns: these are pixel edges, so each pixel is covered as by the whole area. Each
        // segment's fill is laid from its kept shape, as the painter lays a solid colour.
        for (size_t i = 0; i < 4; ++i)
            LayFill(pointX_[i], pointY_[i], pointX_[i + 1], pointY_[i + 1], base, part);
    } else {
        lines_.reset();
        QPainter g(&picture_);
        g.setClipRect(part);
        g.setRenderHint(QPainter::Antialiasing);
        if (!copy && !background_.isNull())
            g.drawImage(QPoint(0, 0), background_);
        g.setPen(Qt::NoPen);
        g.setBrush(ZeltDraw::Rgb(0x5F4405));
        QPolygon poly;
        for (size_t i = 0; i <= 4; ++i)
            poly << QPoint(pointX_[i], pointY_[i]);
        g.drawPolygon(poly);
    }
    // The lines on the whole picture, clipped: a line cut at the picture's edge is laid
    // otherwise than one cut by the clip.
    DrawEnvelope(nullptr, part);
}

QPainter& EnvelopeGraphControl::Lines()
{
    // Begun again when the picture's pixels are not the ones it was begun on (made anew; a
    // picture being painted is copied deep, so it is never shared).
    if (!lines_ || picture_.constBits() != linesOn_) {
        lines_.reset();
        lines_.emplace(&picture_);
        lines_->setRenderHint(QPainter::Antialiasing);
        lines_->setRenderHint(QPainter::TextAntialiasing);
        linesOn_ = picture_.constBits();
    }
    return *lines_;
}

namespace {
// Marks a line's shape among the fills' to make ahead.
constexpr int strokeTag = 0x7FFF;
}

quint64 EnvelopeGraphControl::FillKey(int width, int leftY, int rightY, int base)
{
    auto field = [](int v) { return quint64(quint16(qint16(v))); };
    return field(width) | field(leftY) << 16 | field(rightY) << 32 | field(base) << 48;
}

namespace {
// A few hundred shapes are kept. When full, the oldest is forgotten and its room taken for the
// new one: its lists keep theirs, so a new shape then asks the heap for nothing (freeing and
// asking again costs more than working a shape out, and memory handed back faults in anew).
constexpr size_t shapesKept = 1024;

template <class Kept>
typename Kept::node_type Oldest(Kept& kept, std::deque<quint64>& order)
{
    if (kept.size() < shapesKept || order.empty())
        return {};
    typename Kept::node_type node = kept.extract(order.front());
    order.pop_front();
    return node;
}

// The room a new shape is worked out in: the oldest's when full, else room made ahead, else
// its own.
template <class Node, class Shape>
Shape& RoomFor(Node& oldest, std::vector<Shape>& ahead, Shape& made)
{
    if (!oldest.empty())
        return oldest.mapped();
    if (!ahead.empty()) {
        made = std::move(ahead.back());
        ahead.pop_back();
    }
    return made;
}

// Keeps a new shape: in the oldest's room when it took it (node), else as made (made).
template <class Kept, class Shape>
const Shape& Keep(Kept& kept, std::deque<quint64>& order, typename Kept::node_type& node, Shape& made, quint64 key)
{
    order.push_back(key);
    if (node.empty())
        return kept.emplace(key, std::move(made)).first->second;
    node.key() = key;
    return kept.insert(std::move(node)).position->second;
}

// Half again the mean of the sizes a list of each kept shape took (at least one).
template <class Kept, class Shape, class List>
size_t RoomOf(const Kept& kept, List Shape::*list)
{
    size_t sum = 0;
    for (const auto& [key, shape] : kept)
        sum += (shape.*list).size();
    return std::max<size_t>(1, kept.empty() ? 0 : sum * 3 / (2 * kept.size()));
}

// Adds one shape's room while those kept and the room are fewer than are kept. Its two lists are
// sized from the kept shapes' and written to, so that their memory is had now.
template <class Kept, class Shape, class ListA, class ListB>
bool AddRoom(const Kept& kept, std::vector<Shape>& room, std::pair<size_t, size_t>& sizes, ListA Shape::*a, ListB Shape::*b)
{
    if (kept.size() + room.size() >= shapesKept)
        return false;
    if (room.empty())
        sizes = {RoomOf(kept, a), RoomOf(kept, b)};
    Shape& shape = room.emplace_back();
    (shape.*a).resize(sizes.first);
    (shape.*b).resize(sizes.second);
    return true;
}
}

const EnvelopeGraphControl::Fill& EnvelopeGraphControl::FillOf(int width, int leftY, int rightY, int base)
{
    const quint64 key = FillKey(width, leftY, rightY, base);
    if (auto kept = fills_.find(key); kept != fills_.end())
        return kept->second;
    // Worked out once for this shape as the painter fills it (a shape is under a kilobyte).
    auto oldest = Oldest(fills_, fillOrder_);
    Fill made;
    Fill& f = RoomFor(oldest, fillRoom_, made);
    // Only the rows the slope crosses are worked out: under it the rows are whole to the base,
    // above it empty (the base row too).
    const bool under = leftY <= base && rightY <= base;
    const int top = under ? std::min(leftY, rightY) : 0, bottom = under ? std::max(leftY, rightY) : base + 1;
    if (top < bottom) { // a level top crosses no row
        coverage_.Begin(width, top, bottom);
        // Begun at the base's left end: each row's cells then come in order of their columns.
        coverage_.MoveTo(0, base);
        coverage_.LineTo(0, leftY);
        coverage_.LineTo(width, rightY);
        coverage_.LineTo(width, base);
        coverage_.End();
    }
    ++fillsMade_;
    f.Top = std::max(top, 0);
    f.Bottom = std::max(std::min(bottom, base + 1), f.Top);
    f.WholeEnd = under ? std::max(base, f.Bottom) : f.Bottom;
    f.Rows.resize(size_t(f.Bottom - f.Top));
    // Each row's columns first, then its partly covered pixels in one list of the size they need.
    size_t partials = 0;
    for (int y = f.Top; y < f.Bottom; ++y) {
        Fill::Row& r = f.Rows[size_t(y - f.Top)];
        // The spans come left to right, apart.
        const std::span<const PolygonCoverage::Span> spans = coverage_.Row(y);
        int first = width, last = -1, wholeFirst = width, wholeLast = -1;
        if (!spans.empty()) {
            first = spans.front().X;
            last = spans.back().X + spans.back().Length - 1;
        }
        for (const PolygonCoverage::Span& s : spans)
            if (s.Coverage == 255) {
                wholeFirst = std::min(wholeFirst, s.X);
                wholeLast = s.X + s.Length - 1;
            }
        if (wholeFirst > wholeLast) {
            wholeFirst = last + 1;
            wholeLast = last;
        }
        r = {qint16(first), qint16(last), qint16(wholeFirst), qint16(wholeLast), 0, 0};
        if (first <= last)
            partials += size_t(wholeFirst - first) + size_t(last - wholeLast);
    }
    f.Partial.resize(partials);
    quint32* out = f.Partial.data();
    // Columns from to to's pixels, the colour at their coverage.
    auto partial = [&](std::span<const PolygonCoverage::Span> spans, int from, int to) {
        int x = from;
        for (const PolygonCoverage::Span& s : spans) {
            if (s.X > to)
                break;
            const int a = std::max(s.X, x), b = std::min(s.X + s.Length - 1, to);
            for (; x < a; ++x)
                *out++ = 0;
            for (const quint32 c = fillShades_[size_t(s.Coverage)]; x <= b; ++x)
                *out++ = c;
        }
        for (; x <= to; ++x)
            *out++ = 0;
    };
    for (int y = f.Top; y < f.Bottom; ++y) {
        Fill::Row& r = f.Rows[size_t(y - f.Top)];
        r.Left = quint32(out - f.Partial.data());
        if (r.First <= r.Last)
            partial(coverage_.Row(y), r.First, r.WholeFirst - 1);
        r.Right = quint32(out - f.Partial.data());
        if (r.First <= r.Last && r.WholeLast < r.Last)
            partial(coverage_.Row(y), r.WholeLast + 1, r.Last);
    }
    return Keep(fills_, fillOrder_, oldest, made, key);
}

bool EnvelopeGraphControl::MakeFillAhead()
{
    if (picture_.isNull() || scale_ <= 0)
        return false;
    if (aheadX_ != pointX_ || aheadY_ != pointY_) {
        // The shapes each stage's values give its segments, the others as they stand (a
        // breakpoint's place is the one before plus the time's width, so a width is the time's).
        aheadX_ = pointX_;
        aheadY_ = pointY_;
        ahead_.clear();
        aheadNext_ = 0;
        const int base = pointY_[0];
        auto width = [&](int v) { return int(std::trunc(double(v) * double(scale_))); };
        auto height = [&](int v) { return int(std::trunc(double(graphHeight_ - 3) - double(v) * double(scale_))); };
        // With each fill its segment's line (tagged apart: no base is that low).
        auto add = [&](int w, int leftY, int rightY) {
            if (w > 0)
                ahead_.push_back(FillKey(w, leftY, rightY, base));
            ahead_.push_back(FillKey(w, rightY - leftY, 0, strokeTag));
        };
        for (int v = 0; v <= maxX_; ++v) {
            add(width(v), pointY_[0], pointY_[1]);                               // the attack
            add(width(v), pointY_[1], pointY_[2]);                               // the decay
            add(width(v), pointY_[3], pointY_[4]);                               // the release
        }
        for (int v = minY_; v <= maxY_; ++v) {                                 // the sustain level
            add(pointX_[2] - pointX_[1], pointY_[1], height(v));
            add(pointX_[3] - pointX_[2], height(v), height(v));
            add(pointX_[4] - pointX_[3], height(v), pointY_[4]);
        }
    }
    for (; aheadNext_ < ahead_.size(); ++aheadNext_) {
        if (fills_.size() >= 768)
            return false; // three quarters of those kept: the shapes drawn meanwhile stay
        const quint64 key = ahead_[aheadNext_];
        auto field = [&](int shift) { return int(qint16(quint16(key >> shift))); };
        if (field(48) == strokeTag) {
            const quint64 stroke = FillKey(field(0), field(16), 0, 0);
            if (strokes_.count(stroke) || strokes_.size() >= 768)
                continue;
            StrokeOf(field(0), field(16));
            ++aheadNext_;
            return true;
        }
        if (fills_.count(key))
            continue;
        FillOf(field(0), field(16), field(32), field(48));
        ++aheadNext_;
        return true;
    }
    return false;
}

bool EnvelopeGraphControl::MakeRoomAhead()
{
    return !picture_.isNull() && (AddRoom(fills_, fillRoom_, fillRoomSizes_, &Fill::Rows, &Fill::Partial) ||
                                  AddRoom(strokes_, strokeRoom_, strokeRoomSizes_, &Stroke::Rows, &Stroke::Pixels));
}

const EnvelopeGraphControl::Stroke& EnvelopeGraphControl::StrokeOf(int dx, int dy)
{
    const quint64 key = FillKey(dx, dy, 0, 0);
    if (auto kept = strokes_.find(key); kept != strokes_.end())
        return kept->second;
    // Worked out once for this shape as the painter draws it, as a line from one whole pixel to
    // another is laid alike wherever it lies.
    auto oldest = Oldest(strokes_, strokeOrder_);
    Stroke made;
    Stroke& stroke = RoomFor(oldest, strokeRoom_, made);
    constexpr int room = 3;
    const QPoint from(room + std::max(-dx, 0), room + std::max(-dy, 0));
    const int width = std::abs(dx) + 2 * room + 1, height = std::abs(dy) + 2 * room + 1;
    linePixels_.clear();
    ThinLineCoverage::Cover(from.x(), from.y(), from.x() + dx, from.y() + dy, linePixels_);
    // The line's colour at each pixel's coverage, laid as the painter lays it.
    // All clear between lines: only the pixels a line laid are cleared after it.
    if (lineRows_.size() < size_t(width) * size_t(height))
        lineRows_.assign(size_t(width) * size_t(height), 0);
    std::vector<std::pair<int, int>>& ends = lineEnds_;
    ends.assign(size_t(height), {width, -1});
    const quint32 colour = ZeltDraw::Rgb(0xC9910E).rgba();
    for (const ThinLineCoverage::Pixel& p : linePixels_) {
        if (p.X < 0 || p.X >= width || p.Y < 0 || p.Y >= height)
            continue;
        const quint32 c = p.Coverage >= 255 ? colour : ByteMul(colour, quint32(p.Coverage));
        quint32& to = lineRows_[size_t(p.Y) * size_t(width) + size_t(p.X)];
        to = c + ByteMul(to, 255 - qAlpha(c));
        if (to != 0) {
            auto& [first, last] = ends[size_t(p.Y)];
            first = std::min(first, p.X);
            last = std::max(last, p.X);
        }
    }
    ++strokesMade_;
    stroke.Left = -from.x();
    stroke.Top = -from.y();
    stroke.Rows.resize(size_t(height));
    size_t pixels = 0;
    for (int y = 0; y < height; ++y) {
        const auto [first, last] = ends[size_t(y)];
        stroke.Rows[size_t(y)] = {qint16(first), qint16(last), quint32(pixels)};
        if (first <= last)
            pixels += size_t(last - first + 1);
    }
    stroke.Pixels.resize(pixels);
    for (int y = 0; y < height; ++y) {
        const Stroke::Row& r = stroke.Rows[size_t(y)];
        if (r.First <= r.Last) {
            const quint32* row = lineRows_.data() + size_t(y) * size_t(width);
            std::copy(row + r.First, row + r.Last + 1, stroke.Pixels.data() + r.At);
        }
    }
    for (const ThinLineCoverage::Pixel& p : linePixels_)
        if (p.X >= 0 && p.X < width && p.Y >= 0 && p.Y < height)
            lineRows_[size_t(p.Y) * size_t(width) + size_t(p.X)] = 0;
    return Keep(strokes_, strokeOrder_, oldest, made, key);
}

void EnvelopeGraphControl::LayStroke(QPoint a, QPoint b, const QRect& part)
{
    const Stroke& stroke = StrokeOf(b.x() - a.x(), b.y() - a.y());
    const QPoint at = a + QPoint(stroke.Left, stroke.Top);
    const QRect area = part & picture_.rect();
    uchar* const bits = picture_.bits();
    const qsizetype stride = picture_.bytesPerLine();
    const int top = std::max(area.top(), at.y()), bottom = std::min(area.bottom(), at.y() + int(stroke.Rows.size()) - 1);
    for (int y = top; y <= bottom; ++y) {
        const Stroke::Row& r = stroke.Rows[size_t(y - at.y())];
        const int start = r.First + at.x();
        const int first = std::max(start, area.left()), last = std::min(r.Last + at.x(), area.right());
        auto* to = reinterpret_cast<quint32*>(bits + y * stride);
        const quint32* from = stroke.Pixels.data() + r.At;
        for (int x = first; x <= last; ++x)
            if (const quint32 c = from[x - start])
                to[x] = c + ByteMul(to[x], 255 - qAlpha(c));
    }
}

void EnvelopeGraphControl::LayFill(int left, int leftY, int right, int rightY, int base, const QRect& part)
{
    const int top = std::min(leftY, rightY);
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, base)) & part & picture_.rect();
    if (right <= left || area.isEmpty())
        return;
    const Fill& fill = FillOf(right - left, leftY, rightY, base);
    uchar* const bits = picture_.bits();
    const qsizetype stride = picture_.bytesPerLine();
    const quint32 colour = ZeltDraw::Rgb(0x5F4405).rgba();
    // Columns first to last of a row, from pixels that start at column at.
    auto blend = [](quint32* to, const quint32* from, int at, int first, int last) {
        for (int x = first; x <= last; ++x)
            if (const quint32 c = from[x - at])
                to[x] = c + ByteMul(to[x], 255 - qAlpha(c));
    };
    const int slopeEnd = std::min(area.bottom() + 1, fill.Bottom);
    for (int y = std::max(area.top(), fill.Top); y < slopeEnd; ++y) {
        const Fill::Row& r = fill.Rows[size_t(y - fill.Top)];
        const int first = std::max(r.First + left, area.left()), last = std::min(r.Last + left, area.right());
        if (first > last)
            continue;
        auto* to = reinterpret_cast<quint32*>(bits + y * stride);
        const int wholeFirst = r.WholeFirst + left, wholeLast = r.WholeLast + left;
        blend(to, fill.Partial.data() + r.Left, r.First + left, first, std::min(last, wholeFirst - 1));
        if (const int a = std::max(first, wholeFirst), b = std::min(last, wholeLast); a <= b)
            std::fill(to + a, to + b + 1, colour);
        blend(to, fill.Partial.data() + r.Right, wholeLast + 1, std::max(first, wholeLast + 1), last);
    }
    // Under the slope: whole to the segment's sides.
    const int wholeEnd = std::min(area.bottom() + 1, fill.WholeEnd);
    for (int y = std::max(area.top(), fill.Bottom); y < wholeEnd; ++y) {
        auto* to = reinterpret_cast<quint32*>(bits + y * stride);
        std::fill(to + area.left(), to + area.right() + 1, colour);
    }
}

void EnvelopeGraphControl::PaintMe()
{
    OwnPicture();
    stale_ = QRect();
    if (picture_.isNull())
        return;
    untaken_ = picture_.rect();
    lines_.reset();
    QPainter g(&picture_);
    g.fillRect(QRect(0, 0, graphWidth_, graphHeight_), ZeltDraw::Rgb(0x295454));
    if (hasGrid_) {
        const int step = (graphHeight_ - 5) / 4;
        if (step >= 1) {
            g.setPen(ZeltDraw::Rgb(0x6B6B6B));
            for (int y : {3, 3 + step, 3 + 3 * step, 3 + 4 * step})
                g.drawLine(0, y, graphWidth_, y);
            for (int x = step; x < width(); x += step)
                g.drawLine(x, 3, x, height() - 3);
            g.drawLine(0, 3 + 2 * step, width(), 3 + 2 * step);
        }
    }
    g.setRenderHint(QPainter::Antialiasing);
    DrawEnvelope(&g, picture_.rect());
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(ZeltDraw::Rgb(0x000000));
    g.drawLine(0, 1, graphWidth_, 1);
    g.drawLine(1, 0, 1, graphHeight_);
    g.setPen(ZeltDraw::Rgb(0xF5F5F5));
    g.drawLine(0, graphHeight_ - 1, graphWidth_, graphHeight_ - 1);
    g.drawLine(graphWidth_ - 1, 0, graphWidth_ - 1, graphHeight_);
}

void EnvelopeGraphControl::paintEvent(QPaintEvent*)
{
    if (changed_ || Picture().isNull())
        return; // its panel draws it
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = scaleWN_;
    g.drawImage(QRectF(graphLeft_ * s, graphTop_ * s, graphWidth_ * s, graphHeight_ * s), picture_, QRectF(0, 0, graphWidth_, graphHeight_));
}

void EnvelopeGraphControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ReDraw(false);
}

void EnvelopeGraphControl::mouseMoveEvent(QMouseEvent* e)
{
    if (PressClaimed())
        MouseDrag(PixelX(e), PixelY(e));
}
