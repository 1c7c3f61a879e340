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

    int Index = 0; // index in the owner's control set
    int64_t CntType = 0;
    int64_t LEDType = 0;
    int64_t CommandFlag = 0;
    std::string Caption;
    int UnscaledLeft = 0, UnscaledTop = 0, UnscaledWidth = 0, UnscaledHeight = 0;
    float ScaleWN = 0;
    bool Down = false;
    int64_t CurrentValue = 0;
    BundlePicture LedRdImageDN, LedRdImageOFF, LedRdImageON;
    QImage Buffer;
    uint32_t BackColor = 0;

    void SetMe(const std::string& caption, int64_t commandCode, int left, int top, int width, int height,
               int64_t cntType, int64_t ledType);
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
};
