#pragma once
#include "controls/view/ZeltControl.h"
#include <cstdint>
#include <string>

namespace ZeltCommand {
class Dispatcher;
}

// The owner-drawn push button: flat looks (styles 0 and 9) or a skin of two bundle
// pictures (1 silver, 2 orange, 111 and 112 silver with tall pictures over 16 pixels).
// Claims the mouse on a press, shows the pressed look until the release without following
// the pointer, and on a release strictly inside either sends its command code (above 0)
// to the dispatcher it was made with or raises Changed. A button made without one only
// raises Changed.
class CommandButton : public ZeltControl {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    CommandButton(ZeltCommand::Dispatcher& commands, QWidget* parent);

    int Index = 0; // index in the owner's control set
    int64_t CommandFlag = 0;
    uint32_t UpFrame = 0, DnFrame = 0, BackColor = 0, BackColorDn = 0, BackColorOn = 0;
    uint32_t ForeColor = 0, ForeColorOn = 0;
    int64_t Style = 0;
    int64_t FontSize = 0;
    int64_t LeftOffset = 0, TopOffset = 0;
    int64_t Justific = 0;
    bool Value = false;
    std::string Caption;
    bool Down = false;
    bool Bold = false;
    int64_t Tag = 0;

    void SetMe(const std::string& caption, int64_t commandFlag, uint32_t backColor, uint32_t backColorDn,
               uint32_t foreColor, uint32_t upFrame, uint32_t dnFrame, int64_t style);
    void SetJustific(int64_t justific, int64_t fontSize, int64_t leftOff, int64_t topOff);
    void SetNewGen(const std::string& caption, int64_t a, int64_t b);
    void SetCaption(const std::string& caption);
    void SetValue(bool value, uint32_t backColorOn, uint32_t foreColorOn);
    void SetBounds(int left, int top, int width, int height);
    void ReDraw(bool eraseBackground);
    void PaintBut(QPainter& g);

    // The canvas events, callable directly (coordinates relative to the button).
    void Open() override;
    bool MouseDown(int x, int y) override;
    void MouseUp(int x, int y) override;

signals:
    void OpenMe();
    void Changed();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ZeltCommand::Dispatcher* commands_ = nullptr;
};
