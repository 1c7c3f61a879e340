#pragma once
#include "controls/view/ZeltControl.h"
#include <QtGui/QImage>
#include <cstdint>
#include <memory>
#include <string>

// A small push button drawn from two bundle pictures (released and pressed) with a short
// caption; raises Click on a release over it, edges included.
class PictureButton : public ZeltControl {
    Q_OBJECT
public:
    // Layout settings that change nothing on the screen.
    struct Style {
        uint32_t TextColor = 0;
        bool Bold = false;
        int64_t FontSize = 0;
        bool NotCentered = false;
        int64_t CapLeft = 0;
        int64_t ColourRed = 0, ColourGreen = 0, ColourBlue = 0;
        int64_t ButtonType = 0;
    };

    explicit PictureButton(QWidget* parent = nullptr);
    PictureButton(QWidget* parent, const Style& style);

    bool HeldDown() const { return heldDown_; }
    // The latched pressed look.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetValue(bool value);
    void ReDraw(bool eraseBackground);
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);

    bool MouseDown(int x, int y) override;
    void MouseUp(int x, int y) override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string caption_;
    bool heldDown_ = false;
    bool latched_ = false;
    Style style_;
    void PaintFace(QPainter& g, const std::shared_ptr<const QImage>& pic, uint32_t rgb, double charWidth,
                   int baseline);
};
