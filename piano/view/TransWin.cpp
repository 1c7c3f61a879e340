/*
 * Lets the user set another window's opacity with a slider. A change of value goes through
 * OpacityChanged, which updates the label, the target window and the remembered percentage
 * together. Losing activation hides the box rather than destroying it, so the remembered values
 * are still there at the next ShowMe.
 */
#include "piano/view/TransWin.h"
#include "model/view/EditorName.h"
#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>


TransWin::TransWin(QWidget* target, int index)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), targetWindow_(target), windowIndex_(index)
{
    // No title of its own: the editor's name, not the file name the window system puts there.
    setWindowTitle(EditorName::Text());
    opacitySlider_ = new QSlider(Qt::Horizontal, this);
    opacitySlider_->setObjectName("OpacitySlider");
    opacitySlider_->setGeometry(9, 6, 100, 23);
    // The lower end of 10 keeps the target from being made fully invisible here.
    opacitySlider_->setRange(10, 100);
    opacitySlider_->setValue(100);
    opacitySlider_->setSingleStep(1);
    opacitySlider_->setPageStep(20);
    opacitySlider_->setTracking(true);
    opacitySlider_->setTickPosition(QSlider::NoTicks);
    percentLabel_ = new QLabel("0", this);
    percentLabel_->setObjectName("PercentLabel");
    percentLabel_->setGeometry(121, 6, 34, 20);
    percentLabel_->setAlignment(Qt::AlignCenter);
    QFont f = percentLabel_->font();
    f.setPixelSize(12);
    percentLabel_->setFont(f);
    percentLabel_->setStyleSheet("background: transparent;");
    // Bound after the start value, so creating the box changes no window.
    connect(opacitySlider_, &QSlider::valueChanged, this, [this](int v) { OpacityChanged(v); });
    setFixedSize(160, 35);
}

void TransWin::ShowMe()
{
    if (const int last = LastPercent(windowIndex_); last > 0)
        opacitySlider_->setValue(last);
    // Written directly because setValue reports nothing when the value stays the same; the first
    // time, the label would otherwise still read "0".
    percentLabel_->setText(QString::number(opacitySlider_->value()) + " %");
    show();
    raise();
    // The box has to become active first, since losing activation is what hides it.
    activateWindow();
}

void TransWin::OpacityChanged(int v)
{
    percentLabel_->setText(QString::number(v) + " %");
    // The pointer turns null when the target is destroyed. A value of 55 sets an opacity of 0.55.
    if (targetWindow_)
        targetWindow_->setWindowOpacity(double(float(v / 100.0)));
    if (windowIndex_ >= 0 && windowIndex_ < int(lastPercent_.size()))
        lastPercent_[size_t(windowIndex_)] = v;
}

void TransWin::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The visibility test skips activation changes that arrive while the box is already hidden.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
}
