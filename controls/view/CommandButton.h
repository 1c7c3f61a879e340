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
    // index: the button's place in its owner's set, passed with its command.
    explicit CommandButton(QWidget* parent = nullptr, int index = 0);
    CommandButton(ZeltCommand::Dispatcher& commands, QWidget* parent, int index = 0);

    int Index() const { return index_; }
    // Sent at a release inside when above 0; otherwise the release raises Changed.
    int64_t CommandFlag() const { return commandFlag_; }
    void SetCommandFlag(int64_t commandFlag) { commandFlag_ = commandFlag; }
    int64_t Style() const { return style_; }
    void SetStyle(int64_t style) { style_ = style; }
    uint32_t UpFrame() const { return upFrame_; }
    uint32_t DnFrame() const { return dnFrame_; }
    uint32_t BackColor() const { return backColor_; }
    uint32_t ForeColor() const { return foreColor_; }
    int64_t FontSize() const { return fontSize_; }
    void SetFontSize(int64_t fontSize) { fontSize_ = fontSize; }
    int64_t LeftOffset() const { return leftOffset_; }
    int64_t TopOffset() const { return topOffset_; }
    int64_t Justific() const { return justific_; }
    // The on look.
    bool Value() const { return value_; }
    const std::string& Caption() const { return caption_; }
    // Pressed, from a press to its release.
    bool Down() const { return down_; }
    // A number the owner keeps with the button.
    int64_t Tag() const { return tag_; }
    void SetTag(int64_t tag) { tag_ = tag; }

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
    int index_ = 0;
    int64_t commandFlag_ = 0;
    uint32_t upFrame_ = 0, dnFrame_ = 0, backColor_ = 0, backColorDn_ = 0, backColorOn_ = 0;
    uint32_t foreColor_ = 0, foreColorOn_ = 0;
    int64_t style_ = 0;
    int64_t fontSize_ = 0;
    int64_t leftOffset_ = 0, topOffset_ = 0;
    int64_t justific_ = 0;
    bool value_ = false;
    std::string caption_;
    bool down_ = false;
    bool bold_ = false;
    int64_t tag_ = 0;
};
