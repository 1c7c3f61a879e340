#include "piano/view/TransWin.h"
#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>


TransWin::TransWin() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QString());
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setGeometry(9, 6, 100, 23);
    slider_->setRange(10, 100);
    slider_->setValue(100);
    slider_->setSingleStep(1);
    slider_->setPageStep(20);
    slider_->setTracking(true);
    slider_->setTickPosition(QSlider::NoTicks);
    label_ = new QLabel("0", this);
    label_->setGeometry(121, 6, 34, 20);
    label_->setAlignment(Qt::AlignCenter);
    QFont f = label_->font();
    f.setPixelSize(12);
    label_->setFont(f);
    label_->setStyleSheet("background: transparent;");
    // Bound after the start value, so creating the box changes no window.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) { Slider1ValueChanged(v); });
    setFixedSize(160, 35);
}

void TransWin::ShowMe(QWidget* target, int index)
{
    target_ = target;
    index_ = index;
    if (index >= 0 && index < int(TransPar.size()) && TransPar[size_t(index)] > 0)
        slider_->setValue(TransPar[size_t(index)]);
    label_->setText(QString::number(slider_->value()) + " %");
    show();
    raise();
    activateWindow();
}

void TransWin::Slider1ValueChanged(int v)
{
    label_->setText(QString::number(v) + " %");
    if (target_)
        target_->setWindowOpacity(double(float(v / 100.0)));
    if (index_ >= 0 && index_ < int(TransPar.size()))
        TransPar[size_t(index_)] = v;
}

void TransWin::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
}
