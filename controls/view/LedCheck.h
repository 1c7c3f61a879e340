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

    bool Value() const { return value_; }
    void SetValue(bool value);
    // Which group of switches its owner counts it in.
    int64_t GroupType() const { return groupType_; }
    void SetGroupType(int64_t groupType) { groupType_ = groupType; }
    void ReDraw(bool eraseBackground);
    // The press: toggles, raises Clicked, and answers false (nothing follows).
    bool MouseDown(int x, int y) override;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool value_ = false;
    int64_t groupType_ = 0;
};

// The captioned twin: a dark background in the light appearance, the LED and its caption.
class LedCheckClassLb : public LedCheck {
    Q_OBJECT
public:
    explicit LedCheckClassLb(QWidget* parent = nullptr);

    void SetCaption(std::string caption, int64_t textSize);
    const std::string& Caption() const { return caption_; }

    void PaintMe(QPainter& g);
    void Open() override;

signals:
    void OpenMe();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string caption_;
    int64_t textSize_ = 11;
};
