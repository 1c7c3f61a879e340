#pragma once
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <memory>
#include <string>

class Listbox;
class ValueCaption;

// The drawn scroll bar of the generator panels: vertical or horizontal (SetOrient), a
// position Value in 0..Max, arrows and track stepping, a draggable thumb and the wheel.
// Linked to a list box when made it takes its range, height and visibility from the list and
// scrolls the list to every position it takes. Every mouse event can be called directly.
class GenScrollBar : public QWidget {
    Q_OBJECT
public:
    // caption: what a horizontal bar shows on its thumb; none: no text. linkedList: the list
    // whose range, height and visibility the bar takes, and which it scrolls; none: a free bar.
    explicit GenScrollBar(QWidget* parent = nullptr, const ValueCaption* caption = nullptr, Listbox* linkedList = nullptr);

    int64_t Value() const { return value_; }
    int64_t Max() const { return max_; }
    // Horizontal (1) or vertical (0); a horizontal bar's arrows step by 1.
    void SetOrient(int64_t orient) { orient_ = orient; }
    void SetRange(int64_t max) { max_ = max; }
    // What a vertical bar's arrows and a track click step by.
    void SetLargeChange(int64_t step) { largeChange_ = step; }
    // Off every position, so the next SetPosition always raises Changed.
    void ForgetPosition() { value_ = -1; }

    // A horizontal bar's thumb caption at its position; empty without a caption.
    std::string Caption() const;

    void SetPosition(int64_t p, bool redraw);
    void SetMax(bool redraw);
    void ReDraw(bool erase);
    // Where the thumb begins along the control.
    int64_t CalculateTop() const;
    // The track pictures (vertical: 16 x (Height-32), horizontal: (Width-32) x 16).
    QImage FScrollVer() const;
    QImage FScrollHor() const;
    // True only for a press on the thumb (then drags follow).
    bool MouseDown(int64_t x, int64_t y);
    void MouseDrag(int64_t x, int64_t y);
    bool MouseWheel(int64_t dx, int64_t dy);

    // Repaint requests made so far (tests count them).
    int64_t RedrawRequests() const { return redrawRequests_; }

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    const ValueCaption* caption_;
    void Increase(int64_t d);
    float Ratio(int64_t length) const;
    bool dragging_ = false;
    int64_t value_ = 0;
    int64_t max_ = 100;
    int64_t orient_ = 0;
    Listbox* const linkedList_;
    int64_t largeChange_ = 10;
    int64_t redrawRequests_ = 0;
};
