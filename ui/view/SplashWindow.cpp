/*
 * Shows the splash during start-up and opens the editor once two things have happened: the tick
 * sequence has asked for it and StartUpDone has been called. Tick runs from the timer and may find
 * start-up unfinished; it then leaves editorDue_ set for StartUpDone to act on. Whichever comes
 * second calls OpenEditor.
 */
#include "ui/view/SplashWindow.h"
#include "model/view/EditorName.h"
#include "ui/view/SplashArt.h"
#include <QtCore/QPointer>
#include <utility>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

SplashWindow::SplashWindow(SplashArt::Source& art, std::function<void()> makeMenus, std::function<void()> showEditor)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), art_(art), makeMenus_(std::move(makeMenus)),
      showEditor_(std::move(showEditor))
{
    setFixedSize(550, 260);
    // No title of its own: the editor's name, not the file name the window system puts there.
    setWindowTitle(EditorName::Text());
    // The screen's centre less the window's own: on a 1920 by 1080 screen at 0,0 that is 959,539
    // less 274,129, so the corner goes to 685,410.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName("TickTimer");
    tickTimer_->setInterval(SplashTicks::PeriodMs);
    connect(tickTimer_, &QTimer::timeout, this, &SplashWindow::Tick);
    // The opening: ticks from now on, whatever the start-up took.
    tickTimer_->start();
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::Tick()
{
    switch (ticks_.Tick()) {
    case SplashTicks::Action::CreateMenus:
        makeMenus_();
        break;
    case SplashTicks::Action::ShowEditor:
        // Stopped before the check, so no further tick comes while the editor still waits for
        // start-up to end.
        tickTimer_->stop();
        if (startUpDone_)
            OpenEditor();
        else
            editorDue_ = true;
        break;
    case SplashTicks::Action::None:
        break;
    }
}

void SplashWindow::StartUpDone()
{
    startUpDone_ = true;
    if (editorDue_)
        OpenEditor();
}

void SplashWindow::OpenEditor()
{
    // Cleared first, so a repeated StartUpDone does not open the editor again.
    editorDue_ = false;
    showEditor_();
    close();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    auto text = [&p](int x, int y, const QString& s, QColor colour, bool bold, bool italic) {
        p.setFont(SplashArt::Font(bold, italic));
        p.setPen(colour);
        p.drawText(x, y, s);
    };
    // The source is held by reference and read here, so it must outlive the window.
    const ModelArt::Screen screen = art_.Art().Splash();
    if (screen.OverPicture) {
        const QImage picture = art_.Picture();
        // Without its picture the splash stays plain; it still opens the editor on time.
        if (picture.isNull())
            return;
        p.drawImage(0, 0, picture);
    }
    SplashArt::DrawLines(p, this, art_, screen, text);
}
