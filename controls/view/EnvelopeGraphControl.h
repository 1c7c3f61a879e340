#pragma once

class EditSession;
#include "controls/PolygonCoverage.h"
#include "controls/ThinLineCoverage.h"
#include "controls/view/ZeltControl.h"
#include "model/EditViews.h"

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <array>
#include <deque>
#include <functional>
#include <unordered_map>
#include <utility>
#include <optional>
#include <vector>

// The envelope graph: four segments through five breakpoints over a background picture.
// Handles 1 (attack time), 2 (decay time and sustain level) and 4 (release time) are
// dragged one mouse pixel per value unit; each change goes to the send path, which sets
// it back through SetValue and so repaints the graph. A change redraws only the part of the
// picture it moves.
class EnvelopeGraphControl : public ZeltControl, public EditViews::EnvelopeGraph {
    Q_OBJECT
public:
    // session: the editing state a drag on the graph edits (none: the graph only draws).
    // changed: given by a panel that draws the graph into its own picture; it is told of each
    // change, and the graph paints nothing itself.
    explicit EnvelopeGraphControl(EditSession* session = nullptr, std::function<void()> changed = {}, QWidget* parent = nullptr);

    using Points = std::array<int, 13>;
    // The values per breakpoint (times and levels), and the breakpoints as drawn, in graph
    // coordinates.
    const Points& ValueX() const { return valueX_; }
    const Points& ValueY() const { return valueY_; }
    const Points& PointX() const { return pointX_; }
    const Points& PointY() const { return pointY_; }
    // The graph's place on its canvas, unscaled.
    int GraphLeft() const { return graphLeft_; }
    int GraphTop() const { return graphTop_; }
    int GraphWidth() const { return graphWidth_; }
    int GraphHeight() const { return graphHeight_; }
    // Pixels per value unit.
    float Scale() const { return scale_; }
    float ScaleWN() const { return scaleWN_; }
    // A handle is held (pressed on, not yet let go), and which.
    bool Down() const { return down_; }
    int DownIndex() const { return downIndex_; }
    // A press on a handle drags it (until let go).
    bool DragOn() const { return dragOn_; }

    void Initialize(int left, int top, int width, int height, int lines, bool withBackground, bool withGrid);
    void InitializePar(int attack, int decay, int sustain, int release);
    void InitializeNR(int attack, int decay, int sustain, int release);
    void SetBounds(int left, int top, int width, int height);
    void ScaleMe(float factor) { scaleWN_ = factor; }

    void SetValueX(int point, int time);
    void SetValueY(int point, int level);
    void SetValue(int stage, int value) override;
    void SetValueS(int attack, int decay, int sustain, int release);
    virtual void ValueChangedX(int point, int time);
    virtual void ValueChangedY(int point, int level);

    void PaintMeP();
    void PaintMe();
    // The graph picture as drawn for the present values: a value set from outside only marks it (SetValue,
    // SetValueS); it is drawn when painted or asked for here.
    const QImage& Picture();
    // The picture as Picture() gives it, and the part of it that changed since the last call
    // (graph coordinates; empty when none did).
    const QImage& TakePicture(QRect& changed);
    // Draws the graph as Picture() would straight into host's pixels, its top left at at, and sets
    // changed to the part drawn anew (graph coordinates). Only what changed is drawn when it
    // last drew into the same pixels and nothing else since; all of it with whole, or when it
    // drew elsewhere or host's pixels moved (made anew, or copied when written to while shared).
    // False when host cannot hold it: nothing is drawn there.
    bool DrawIn(QImage& host, QPoint at, bool whole, QRect& changed);
    // Whether the picture covers its whole area opaquely (its background does).
    bool Opaque() const { return opaque_; }
    void ReDraw(bool eraseBackground);
    // Makes one filled area's shape that a value of one of the four stages would need, the others
    // as they stand, before it is needed (a value shown the first time would work it out); false
    // once none is left to make or enough are kept.
    bool MakeFillAhead();
    // Makes the room one new shape is worked out in, until the shapes kept and the room made are as
    // many as are kept: a value's new shape then takes it rather than asking the heap, whose memory
    // faults in at first use. False once it is all made.
    bool MakeRoomAhead();
    // The filled areas' shapes worked out so far (each once).
    size_t FillsMade() const { return fillsMade_; }
    // The lines' shapes worked out so far (each once).
    size_t StrokesMade() const { return strokesMade_; }

    // The canvas events, callable directly (canvas coordinates).
    void Open() override;
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Points valueX_{}, valueY_{};
    Points pointX_{}, pointY_{};
    int graphLeft_ = 0, graphTop_ = 0, graphWidth_ = 0, graphHeight_ = 0;
    float scale_ = 0;
    float scaleWN_ = 0;
    bool dragOn_ = false;
    bool down_ = false;
    int downIndex_ = 0;
    int lastDragX_ = 0;
    // The lines, handles and held value's text over part of the picture.
    // g: the painter to draw with where one is needed (none: the kept lines' painter, clipped).
    void DrawEnvelope(QPainter* g, const QRect& part);
    void ShowLater();
    // Marks what a move of the breakpoints from the places given changes in the picture.
    void StaleMoved(const Points& beforeX, const Points& beforeY);
    void DrawStale();
    // Fills the area under the segment from (left, leftY) to (right, rightY) down to base, within
    // part, from the shape kept for it.
    void LayFill(int left, int leftY, int right, int rightY, int base, const QRect& part);
    // A segment's filled area: each row's covered columns, the wholly covered ones among them
    // (one run: the area under a segment is convex) and the others' pixels, the fill colour at
    // their coverage. Kept by shape (its width and the heights of its ends and base).
    // Only the rows the slope crosses are kept (Top to Bottom - 1); the rows from Bottom to
    // WholeEnd - 1 are wholly covered, the others empty.
    struct Fill {
        struct Row {
            qint16 First, Last, WholeFirst, WholeLast; // no whole run: WholeFirst is Last + 1
            quint32 Left, Right; // in Partial: column First's pixel, column WholeLast + 1's
        };
        int Top = 0, Bottom = 0, WholeEnd = 0;
        std::vector<Row> Rows;
        std::vector<quint32> Partial;
    };
    // A line's pixels from one breakpoint to another dx, dy away, the line colour at their
    // coverage: for each row its first and last column and where its pixels start. Left, Top:
    // the rows' first pixel against the line's start. Kept by dx, dy.
    struct Stroke {
        struct Row {
            qint16 First, Last; // none: First is Last + 1
            quint32 At;
        };
        int Left = 0, Top = 0;
        std::vector<Row> Rows;
        std::vector<quint32> Pixels;
    };
    const Stroke& StrokeOf(int dx, int dy);
    // Lays the line from a to b, within part, from its kept shape.
    void LayStroke(QPoint a, QPoint b, const QRect& part);
    std::unordered_map<quint64, Stroke> strokes_;
    // A new line's pixels, and its picture's rows while its shape is taken (kept for their room,
    // and clear between lines).
    std::vector<ThinLineCoverage::Pixel> linePixels_;
    std::vector<quint32> lineRows_;
    std::vector<std::pair<int, int>> lineEnds_; // each row's first and last column
    std::deque<quint64> strokeOrder_;
    size_t strokesMade_ = 0;
    static quint64 FillKey(int width, int leftY, int rightY, int base);
    const Fill& FillOf(int width, int leftY, int rightY, int base);
    // The shapes kept, and the order they came in (the oldest forgotten first).
    std::unordered_map<quint64, Fill> fills_;
    PolygonCoverage coverage_; // works out a new fill's shape
    std::array<quint32, 256> fillShades_{}; // the fill colour at each coverage
    std::deque<quint64> fillOrder_;
    // Room made ahead for new shapes, and its two lists' sizes.
    std::vector<Fill> fillRoom_;
    std::vector<Stroke> strokeRoom_;
    std::pair<size_t, size_t> fillRoomSizes_, strokeRoomSizes_;
    size_t fillsMade_ = 0;
    // The shapes MakeFillAhead makes, for the breakpoints they were worked out from.
    std::vector<quint64> ahead_;
    size_t aheadNext_ = 0;
    Points aheadX_{}, aheadY_{};
    QRect stale_;   // the part of the picture not drawn for the present values
    // Columns From to To take the picture's column By to their left, in rows Top to Bottom,
    // before the stale part is drawn (By 0: none).
    struct Shift {
        int From = 0, To = -1, By = 0, Top = 0, Bottom = -1;
    } shift_;
    int plainLeft_ = 0, plainRight_ = -1; // the background's columns that are all alike
    QRect untaken_; // the part drawn anew since TakePicture
    bool opaque_ = false;
    EditSession* const session_;
    const std::function<void()> changed_;
    std::array<bool, 11> draggable_{};
    std::array<bool, 13> fixedLevel_{};
    int lineCount_ = 0;
    int maxX_ = 0, minY_ = 0, maxY_ = 0;
    bool hasBackground_ = false, hasGrid_ = false;
    QImage picture_, background_, dot_;
    // Where DrawIn last drew (the first pixel and the row's length), none once the graph has
    // drawn its own picture since; those pixels as a picture, drawn into only while a host
    // hands in the same pixels again; and whether it is drawing there now (its picture is then
    // those pixels).
    const uchar* drawnIn_ = nullptr;
    qsizetype drawnInStride_ = 0;
    QImage in_;
    bool inHost_ = false;
    // Before drawing its own picture: after drawing elsewhere, that is drawn whole.
    void OwnPicture();
    // The painter that draws the lines, kept open on picture_ (begun at linesOn_) from change to
    // change: its making and ending cost as much as a segment's line.
    std::optional<QPainter> lines_;
    const uchar* linesOn_ = nullptr;
    QPainter& Lines();
    int attackParam_ = 0, decayParam_ = 0, sustainParam_ = 0, releaseParam_ = 0;
    int attackNrpn_ = 0, decayNrpn_ = 0, sustainNrpn_ = 0, releaseNrpn_ = 0;
    int currentX_ = 0, currentY_ = 0;
    int downValueX_ = 0, downValueY_ = 0;
    int lastDragY_ = 0;
    int typeX_ = 0;
};
