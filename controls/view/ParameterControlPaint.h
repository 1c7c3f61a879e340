#pragma once
#include "controls/view/ControlPaintCache.h"
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <memory>
#include <string>

class QPainter;
class QWidget;
class ParameterControlView;
struct ZeltPicture;

// The drawing of the parameter controls: fills their pictures (ImageX) and lets a panel
// copy them.
namespace ParameterControlPaint {
// The control's picture, drawn for its present value and size (drawn now when it is out of
// date).
const std::shared_ptr<ZeltPicture>& Picture(ParameterControlView& c);
// Draws the whole picture: the control part, then the caption.
void Paint(ParameterControlView& c);

// The control's picture, drawn for its present value, as an image (shares the pixels; valid
// while ImageX is kept). Null when the control has no picture.
QImage Image(ParameterControlView& c);

// What DrawStraight left in a target, kept by whoever keeps the target: with it, the next value
// redraws only the pixels that change there (a knob turned by a value changes a few dozen of
// them). Reset it whenever anything else draws over the control's place in the target.
struct Straight {
    QImage Ground;      // the ground copied (kept: its cache key names it)
    QRect Text;         // where the value text's dots lie, in the control's picture
    QString Value;      // the value text, its size and where its baseline starts
    double ValueSize = 0;
    QPointF ValueAt;
    QString Caption;    // the caption laid, and where, and the rows its pixels lie on (once found)
    QPointF CaptionAt;
    QRect CaptionRoom;
    int CaptionTop = 0, CaptionBottom = -1;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    float Scale = 0;
    bool Valid = false;
};
// When the control's picture is out of date and opaque: draws the control for its present
// value straight into target at (left, top), the pixels copying the picture drawn would give,
// and leaves the picture out of date (a panel that shows the control then copies its pixels
// once, not twice). False, drawing nothing, otherwise or where it would not lie wholly within
// target. With last, what the last DrawStraight of c left there: only what differs from it is
// drawn, and changed (when given) gets the part of the picture drawn (empty when nothing).
bool DrawStraight(ParameterControlView& c, QImage& target, int left, int top, Straight* last = nullptr,
                  QRect* changed = nullptr);

// Copies the control's picture, drawn for its present value, to (Left, Top) at its own size;
// with a panel, as DrawCaptionBeside then does.
void DrawInto(QPainter& p, ParameterControlView& c, const QWidget* panel = nullptr);

// Where a control draws its caption at a scale (ControlPaintCache keeps it by control).
using CaptionPlace = ControlPaintCache::CaptionPlace;
CaptionPlace Caption(const ParameterControlView& c, float scale);
// Room beside a control that its caption may take where its own width is too small, in
// unscaled panel pixels left and right of the control's edges. The panel that lays the control
// out gives it, for the control laid out at that place with that caption; none by default.
void SetCaptionRoom(const ParameterControlView& c, float left, float right);
// After c's picture was copied to (left, top) of panel with p: draws the part of its caption
// that lies beside the picture, and records the caption as drawn there.
void DrawCaptionBeside(QPainter& p, const QWidget* panel, const ParameterControlView& c, float scale, int left, int top);
// The same with the caption's place as Caption(c, scale) gives it.
void DrawCaptionBeside(QPainter& p, const QWidget* panel, const ParameterControlView& c, const CaptionPlace& cap, float scale,
                       int left, int top);
// The whole caption of a control that shows it shortened (its tooltip), else empty.
QString CaptionTip(const ParameterControlView& c, float scale);

// The two halves of Paint, drawing into the control's picture.
void PaintCnt(ParameterControlView& c);
void PaintCap(ParameterControlView& c);
// What places a control's value text: its type, unscaled width and scale (BoxOf: as the
// control stands now).
struct ValueBox {
    int Type = 0;
    float UnscaledWidth = 0, Scale = 0;
};
ValueBox BoxOf(const ParameterControlView& c);
// Makes now the stamp that such a control's value text takes when it shows caption (the same
// stamp drawing the value makes); none for controls that draw no value text.
void MakeValueStamp(const ValueBox& c, const std::string& caption);
// Draws now the ground a knob shows at value (its frame of the film on the panel colour), as
// drawing that value would; knobs of one size share them. Nothing for other controls.
void MakeKnobGround(const ParameterControlView& c, int value);
}
