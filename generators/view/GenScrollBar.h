#pragma once
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Listbox;

// The drawn scroll bar of the generator panels: vertical (Orient 0) or horizontal, a
// position Value in 0..Max, arrows and track stepping, a draggable thumb and the wheel.
// Linked to a list box (LinkedList) it takes its range, height and visibility from the list and
// scrolls the list to every position it takes. Every mouse event can be called directly.
class GenScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit GenScrollBar(QWidget* parent = nullptr);

    int64_t Value = 0;
    int64_t Max = 100;
    int64_t Orient = 0;
    Listbox* LinkedList = nullptr;
    int64_t LargeChange = 10;

    // A horizontal bar's thumb caption; empty when unset.
    std::function<std::string()> GetCaption;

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
    int64_t RedrawRequests = 0;

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void Increase(int64_t d);
    float Ratio(int64_t length) const;
    bool dragging_ = false;
};
