#pragma once
#include "controls/view/ZeltControl.h"
#include <cstdint>
#include <string>

// An LED check box switched on the press itself; it claims no drag and no release.
// The owner paints any text beside it.
class LedCheck : public ZeltControl {
    Q_OBJECT
public:
    explicit LedCheck(QWidget* parent = nullptr);

    bool Value = false;
    int64_t GroupType = 0;

    void SetValue(bool value);
    void ReDraw(bool eraseBackground);
    // The press: toggles, raises Clicked, and answers false (nothing follows).
    bool MouseDown(int x, int y) override;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// The captioned twin: a dark background in the light appearance, the LED and its caption.
class LedCheckClassLb : public LedCheck {
    Q_OBJECT
public:
    explicit LedCheckClassLb(QWidget* parent = nullptr);

    std::string Caption;
    uint32_t CaptionColour = 0xFFFFFF;
    int64_t TextSize = 11;

    void PaintMe(QPainter& g);
    void Open() override;

signals:
    void OpenMe();

protected:
    void paintEvent(QPaintEvent* e) override;
};
