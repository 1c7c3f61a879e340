#pragma once
#include "midi/MSButton.h"
#include <QtWidgets/QWidget>

class QImage;

// Draws an MSButton and hands it the mouse.
class MSButtonView : public QWidget {
public:
    MSButtonView(MSButton* model, QWidget* parent = nullptr);
    ~MSButtonView() override;
    MSButton* Model() const { return model_; }
    void PaintMe(QPainter& g);
    // Absolute brightness change of every pixel, alpha kept.
    static QImage ChangeBrightness(const QImage& picture, int amount);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    MSButton* model_;
};
