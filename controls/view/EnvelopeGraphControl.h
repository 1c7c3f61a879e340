#pragma once

class EditSession;
#include "controls/view/ZeltControl.h"
#include "model/EditViews.h"

#include <QtGui/QImage>
#include <array>

// The envelope graph: four segments through five breakpoints over a background picture.
// Handles 1 (attack time), 2 (decay time and sustain level) and 4 (release time) are
// dragged one mouse pixel per value unit; each change goes to the send path, which sets
// it back through SetValue and so repaints the graph.
class EnvelopeGraphControl : public ZeltControl, public EditViews::EnvelopeGraph {
    Q_OBJECT
public:
    explicit EnvelopeGraphControl(QWidget* parent = nullptr);
    // The editing state a drag on the graph edits; none: the graph only draws.
    void SetSession(EditSession& session) { session_ = &session; }

    std::array<bool, 11> Box{};
    std::array<bool, 13> SkipY{};
    std::array<int, 13> ValueX{};
    std::array<int, 13> ValueY{};
    std::array<int, 13> XX{};
    std::array<int, 13> YY{};
    int NumberOfLines = 0;
    int Eleft = 0, ETop = 0, EWidth = 0, EHeight = 0;
    float Scale = 0;
    float ScaleWN = 0;
    int MaxX = 0, MinY = 0, MaxY = 0;
    bool HasBk = false, HasGrid = false;
    QImage SLF, SLFbk;
    int Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;
    int NRPN1 = 0, NRPN2 = 0, NRPN3 = 0, NRPN4 = 0;
    bool DragOn = false;
    bool Down = false;
    int DownIndex = 0;
    int CurrentX = 0, CurrentY = 0;
    int DValX = 0, DvalY = 0;
    int xxx = 0, yyy = 0;
    int TypeX = 0;

    void Initialize(int left, int top, int width, int height, int lines, bool withBackground, bool withGrid);
    void InitializePar(int attack, int decay, int sustain, int release);
    void InitializeNR(int attack, int decay, int sustain, int release);
    void SetBounds(int left, int top, int width, int height);
    void ScaleMe(float factor) { ScaleWN = factor; }

    void SetValueX(int point, int time);
    void SetValueY(int point, int level);
    void SetValue(int stage, int value) override;
    void SetValueS(int attack, int decay, int sustain, int release);
    virtual void ValueChangedX(int point, int time);
    virtual void ValueChangedY(int point, int level);

    void PaintMeP();
    void PaintMe();
    // SLF as drawn for the present values: a value set from outside only marks it (SetValue,
    // SetValueS); it is drawn when painted or asked for here.
    const QImage& Picture();
    void ReDraw(bool eraseBackground);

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
    void DrawEnvelope(QPainter& g);
    void ShowLater();
    bool stale_ = false;
    EditSession* session_ = nullptr;
};
