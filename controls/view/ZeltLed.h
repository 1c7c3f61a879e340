#pragma once
#include "model/view/BundlePictures.h"

#include <QtGui/QImage>
#include "controls/view/ZeltControl.h"
#include <cstdint>
#include <string>

namespace ZeltCommand {
class Dispatcher;
}

// A two-state LED switch with a caption, scaled with its panel. A click (release strictly
// inside) toggles it between 0 and 1 and passes the new value with its command code to the
// dispatcher it was made with. Its off-screen picture follows the control's size at every scale.
class ZeltLed : public ZeltControl {
    Q_OBJECT
public:
    explicit ZeltLed(ZeltCommand::Dispatcher& commands, QWidget* parent = nullptr);

    // Held down by a press not yet released.
    bool Down() const { return down_; }
    // 0 off, 1 on; any other value shows no LED.
    int64_t Value() const { return value_; }
    void SetValue(int64_t value);

    void SetMe(const std::string& caption, int64_t commandCode, int left, int top, int width, int height,
               int64_t cntType, int64_t ledType);
    // The caption, empty where the layout draws none.
    std::string Caption() const { return layout_ == 0 || layout_ == 1 ? caption_ : std::string(); }
    void ScaleMe(float factor);
    void PaintBuffer();
    void ReDraw(bool eraseBackground);

    // The canvas events, callable directly (coordinates relative to the control).
    void Open() override;
    bool MouseDown(int x, int y) override;
    void MouseUp(int x, int y) override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ZeltCommand::Dispatcher& commands_;
    // 0: the caption right of the LED; 1: centred under it; any other draws nothing.
    int64_t layout_ = 0;
    // 0 red, 1 yellow.
    int64_t ledType_ = 0;
    int64_t commandCode_ = 0;
    std::string caption_;
    int unscaledLeft_ = 0, unscaledTop_ = 0, unscaledWidth_ = 0, unscaledHeight_ = 0;
    float scale_ = 0;
    bool down_ = false;
    int64_t value_ = 0;
    BundlePicture dimPicture_, offPicture_, onPicture_;
    QImage buffer_;
    uint32_t backColor_ = 0;
};
