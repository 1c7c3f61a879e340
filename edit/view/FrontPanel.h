#pragma once
#include "controls/view/FrameUpdates.h"
#include "edit/FrontPanelLayout.h"
#include "model/EditViews.h"
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ParameterControlPaint {
struct Straight;
}

class EditorViews;
class EditSession;
class EditorLinks;
class QLabel;
class ParameterControlView;
class ParameterControlViews;
class StampWarming;
class ZeltLabel;
namespace ZeltCommand {
class Dispatcher;
}

// The drawn front panel of the edit program: a background with section boxes and titles,
// the pictures of the shared parameter controls 0..110, three labels, three envelope graphs
// and two sync LEDs. The whole panel is composed into Buffer (opaque); painting only copies it. A
// new value only marks its control: the control is drawn into Buffer when the panel is next
// painted or its frame takes the control's pixels from Buffer (FrameUpdates), once per frame.
// The envelope graphs are drawn into Buffer the same way, the part of each that changed.
// Two instances exist: the main window's and the section pop-up's. Each works at its own
// scale, also for the shared controls it draws and hit-tests.
class FrontPanel : public QWidget, public EditViews::ProgramPanel, private FrameUpdates::Pixels {
    Q_OBJECT
public:
    // The sync LEDs send their commands to the dispatcher given; the section pop-up and the
    // main window's view are those of views. The name and category fields open the rename
    // dialog and the category pop-up through links. statusLine: the status line that shows the
    // NRPNs the controls send and receive, whose texts' stamps are made ahead with the
    // controls' own; none when the panel has no status line.
    FrontPanel(EditSession& session, EditorLinks& links, ZeltCommand::Dispatcher& commands, ParameterControlViews& controls,
               EditorViews& views, ZeltLabel* statusLine, QWidget* parent = nullptr);
    ~FrontPanel() override;

    // Scale against the 1150 x 670 base; 1.0 after OpenMac.
    float ScaleWN() const { return scaleWN_; }
    // The control that took the last press.
    int CurControl() const { return curControl_; }
    // The whole panel as composed (see above).
    const QImage& Buffer() const { return buffer_; }

    QLabel* CurSndT() const { return nameLabel_; }
    QLabel* CurSndN() const { return numberLabel_; }

    // Set-up when the panel opens (also run by the first show).
    void OpenMac();
    void SetInitial();
    // Composes the whole panel into Buffer at the present scale.
    void PaintBuffer();
    // Draws the controls whose values changed since Buffer was last drawn into it; Buffer then
    // shows every present value.
    void DrawPending();
    void ReDraw(bool erase);
    void ReDrawRect(int left, int top, int width, int height, bool erase);

    void SetBounds(int left, int top, int width, int height);
    void ScaleMe(float factor);
    void ScaleMeMac(float factor);

    int FindControl(int x, int y) const;
    int FindFlash(int x, int y) const;
    void FlashMe(int section);

    // The control's rectangle on this panel, at this panel's scale.
    FrontPanelLayout::Rect ControlRect(int index) const;

    // EditViews::ProgramPanel
    void ParSetValue(int index, int value, bool send, bool redraw) override;
    EditViews::EnvelopeGraph* FilterEnvelope() override;
    EditViews::EnvelopeGraph* AmpEnvelope() override;
    EditViews::EnvelopeGraph* ThirdEnvelope() override;
    void SetLabels(const std::string& name, const std::string& category, const std::string& number) override;
    int SyncLed(int code) const override;
    void SetSyncLed(int code, int value) override;

    // Mouse entry points in panel coordinates (the widget events call them).
    bool EventMouseDown(int x, int y, bool contextual);
    void EventMouseDrag(int x, int y);
    void EventMouseUp(int x, int y);
    bool EventMouseWheel(int x, int y, int deltaX, int deltaY);
    void EventMouseMove(int x, int y);

    // True until the stamps made ahead are made (they start once the panel has been painted).
    bool Warming() const;

    // Label releases: rename dialog and category menu for the edit program.
    void NameLabelReleased();
    void CategoryLabelReleased();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws control i into Buffer at this panel's scale, with painter (made on Buffer when a part
    // needs one), under what is drawn after it there.
    // besideKept: the caption beside the picture is drawn only if it is not the one drawn.
    void DrawControl(std::optional<QPainter>& painter, int index, bool besideKept = false);
    void DrawControlItself(std::optional<QPainter>& painter, int index, bool besideKept);
    // FrameUpdates::Pixels: Buffer, with the pending controls drawn.
    const QImage* PixelsOf(const QRect& rect, QPoint& at) override;
    QRect Unsure(const QRect& rect) override;
    QRect Redrawn(const QRect& rect) override;
    bool Holds(const QWidget& child) override;
    // Draws what changed of graph g into Buffer (all of it with whole), over the panel's ground.
    void DrawGraph(std::optional<QPainter>& painter, size_t g, bool whole);
    void GraphChanged(size_t g);
    // Lets each caption wider than its control use the panel's room beside the control.
    void GiveCaptionsRoom();
    // The program's name, category and number labels show their texts whole where they can.
    void FitLabels();
    // Where a panel title drawn in font from x on its baseline has room (panel pixels, scaled).
    QRect TitleRoom(int x, int baseline, const QFont& font) const;
    ParameterControlView* ControlAt(int index) const;
    // Control-relative coordinate on the shared control from a panel coordinate.
    int ToControl(const ParameterControlView& c, int panelOffset) const;
    void LayoutOwnControls(float factor, bool fonts);

    QLabel* nameLabel_ = nullptr;
    QLabel* categoryLabel_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    struct Parts;
    float scaleWN_ = 0;
    int curControl_ = 0;
    int pointerX_ = 0, pointerY_ = 0; // last pointer position (for the wheel)
    int bufferWidth_ = 0, bufferHeight_ = 0; // size buffer_ was last rebuilt for
    QImage buffer_;
    EditSession* const session_;
    EditorLinks& links_;
    ParameterControlViews& controls_;
    EditorViews& views_;
    std::unique_ptr<Parts> parts_;
    bool opened_ = false;
    // Makes the value texts' stamps once the panel is first shown (StartWarming).
    StampWarming* warming_ = nullptr;
    ZeltLabel* const statusLine_; // a sibling: goes with the panel's window
    void StartWarming();
    bool pressTaken_ = false;
    // Controls with a value not yet drawn into Buffer, and their marks.
    std::vector<int> pending_;
    std::array<bool, FrontPanelLayout::LastControl + 1> isPending_{};
    std::array<bool, 3> graphPending_{};
    // The panel's pixels under each graph, and where, as drawn by PaintBuffer.
    std::array<QImage, 3> graphGround_;
    std::array<QRect, 3> graphBox_;
    // What each control's caption beside its picture was drawn from, in Buffer: a new value
    // leaves it as it is.
    struct Beside;
    std::unique_ptr<std::array<Beside, FrontPanelLayout::LastControl + 1>> besideDrawn_;
    // What each control drawn straight into BUFF left there (a new value redraws what it
    // changes); reset when anything else draws over it.
    std::unique_ptr<std::array<ParameterControlPaint::Straight, FrontPanelLayout::LastControl + 1>> straight_;
    void ForgetStraight();
    // Where BUFF may differ from what the window took from it last (what the frame compares
    // with the window): the parts drawn since, or all of it.
    std::vector<QRect> unsure_;
    bool allUnsure_ = true;
    // Where each control drew when Buffer was composed whole (its picture, its caption beside
    // it), and the parts of that which what is drawn after it there covers (the later controls'
    // places, the graphs): a redraw of the control keeps those, as composing it whole does.
    std::array<std::vector<QRect>, FrontPanelLayout::LastControl + 1> places_, covered_;
    bool composing_ = false;
    void NotePlace(int index, const QRect& part);
    void FindCovered();
    // The parts of BUFF each graph drew anew since the frame took them: they changed, and are
    // put on screen without comparing.
    std::array<QRect, 3> redrawn_;
    void Drew(const QRect& part);
    void DrewAll();
};
