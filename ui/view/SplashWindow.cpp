#include "ui/view/SplashWindow.h"
#include "model/view/EditorName.h"
#include "controls/view/OpenWindow.h"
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
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    tickTimer_ = new QTimer(this);
    tickTimer_->setInterval(SplashTicks::PeriodMs);
    connect(tickTimer_, &QTimer::timeout, this, &SplashWindow::Tick);
    // The opening: ticks from now on, whatever the start-up took.
    tickTimer_->start();
}

SplashWindow::~SplashWindow() = default;

SplashWindow* SplashWindow::Current() { return OpenWindow<SplashWindow>(); }

void SplashWindow::Tick()
{
    switch (ticks_.Tick()) {
    case SplashTicks::Action::CreateMenus:
        makeMenus_();
        break;
    case SplashTicks::Action::ShowEditor:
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
    switch (art_.Model()) {
    case ModelId::X4: {
        const QImage picture = art_.Picture();
        // Without its picture the splash stays plain; it still opens the editor on time.
        if (picture.isNull())
            return;
        p.drawImage(0, 0, picture);
        SplashArt::DrawOverPicture(p, this, 340, 126, SplashArt::VersionText(art_), QColor(0xF0, 0xF0, 0xF0), false, false);
        SplashArt::DrawOverPicture(p, this, 400, 108, QStringLiteral("EDITOR"), QColor(0xE8, 0xE8, 0xE8), false, true);
        SplashArt::DrawOverPicture(p, this, 200, 250, SplashArt::NoticeLine(), Qt::white, true, false);
        break;
    }
    case ModelId::Keyboard:
        text(220, 110, QStringLiteral("EDITOR"), Qt::black, false, false);
        text(360, 138, SplashArt::VersionText(art_), Qt::black, false, false);
        text(330, 250, SplashArt::NoticeLine(), Qt::black, true, false);
        break;
    case ModelId::Desktop:
        text(360, 138, SplashArt::VersionText(art_), Qt::black, false, false);
        text(330, 250, SplashArt::NoticeLine(), Qt::black, true, false);
        break;
    default: break;
    }
}
