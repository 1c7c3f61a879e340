#include "app/view/EditorStart.h"
#include "model/view/BundlePictures.h"
#include "edit/view/EditX.h"
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(550, 260);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    timer_ = new QTimer(this);
    timer_->setInterval(400);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::tick);
    timer_->start();
}

void SplashWindow::tick()
{
    if (++ticks_ < 6)
        return;
    timer_->stop();
    EditX::Instance()->ShowAndActivate();
    close();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x46, 0x49, 0x4B));
    if (BundlePicture pic = BundlePictures::SplashHiRes(); pic && !pic->isNull())
        p.drawImage(rect(), *pic);
}
