/*
 * Paints the left or right wooden end picture at the current scale, which ScaleMe sets along with
 * the widget's size. The first show runs EventOpen, which puts the scale at 1.0; opened_ keeps
 * later shows from resetting it.
 */
#include "edit/view/WoodPanel.h"
#include "model/view/BundlePictures.h"
#include "edit/FrontPanelLayout.h"
#include <QtGui/QPainter>

WoodPanel::WoodPanel(QWidget* parent, int type) : QWidget(parent), woodType_(type)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(BaseWidth, BaseHeight);
}

void WoodPanel::EventOpen() { scale_ = 1.0f; }

void WoodPanel::ScaleMe(float factor)
{
    scale_ = factor;
    resize(FrontPanelLayout::Scaled(factor, BaseWidth), FrontPanelLayout::Scaled(factor, BaseHeight));
}

void WoodPanel::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        EventOpen();
    }
    QWidget::showEvent(event);
}

void WoodPanel::paintEvent(QPaintEvent*)
{
    if (!isVisible())
        return;
    const BundlePicture picture = woodType_ == 0 ? BundlePictures::RerezA4WoodL()
                                                : BundlePictures::RerezA4WoodR();
    QPainter p(this);
    // The target keeps the fractions that the widget size drops: at 0.5 it is 16.5 x 343.5 over a
    // 16 x 343 widget, so no uncovered edge is left.
    const QRectF target(0, 0, BaseWidth * double(scale_), BaseHeight * double(scale_));
    if (picture && !picture->isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, *picture, QRectF(0, 0, BaseWidth, BaseHeight));
    } else {
        // No picture in the bundle: a plain wood brown keeps the frame.
        p.fillRect(target, QColor(0x6B, 0x42, 0x26));
    }
}
