/*
 * Builds and paints the About window and keeps a single one open per owner. ShowMe makes the
 * window or brings the open one forward; the constructor lays out the labels and the button, and
 * paintEvent draws the picture and version lines beneath them. A press on the link label arrives
 * through eventFilter, which calls the function given at creation.
 */
#include "ui/view/About.h"
#include "model/view/EditorFonts.h"
#include "model/view/EditorName.h"
#include "model/view/TextFit.h"
#include "model/view/DrawnText.h"
#include "controls/view/PictureButton.h"
#include "ui/view/SplashArt.h"
#include <QtCore/QPointer>
#include <utility>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

namespace {
const QColor Backdrop(0x07, 0x11, 0x34);

QLabel* MakeLabel(QWidget* parent, const QRect& place, int pixels, bool bold, QColor colour)
{
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    QFont f = EditorFonts::System();
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Bold doubles as the link look: the one label made bold is also underlined.
    f.setUnderline(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}
}

About::About(SplashArt::Source& art, std::function<void()> openLink)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      art_(art), openLink_(std::move(openLink))
{
    // close() therefore deletes the object, so it has to be created with new, as ShowMe does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    // No title of its own: the editor's name, not the file name the window system puts there.
    setWindowTitle(EditorName::Text());
    setFixedSize(550, 356);
    // Needs the fixed size set above, as rect() supplies the half size. On a 1920 by 1080 screen
    // the centre (959, 539) less (274, 177) puts the corner at (685, 362).
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());

    supportText_ = MakeLabel(this, QRect(147, 277, 257, 21), 12, false, Qt::white);
    supportText_->setObjectName("SupportText");
    supportText_->setText(QStringLiteral("For software support and updates visit:"));
    guideLink_ = MakeLabel(this, QRect(126, 291, 299, 21), 14, true, QColor(0x03, 0xC4, 0xFC));
    guideLink_->setObjectName("GuideLink");
    guideLink_->setText(QString::fromUtf8(LinkText));
    // The cross-hair resource holds no cursor: the link keeps the standard pointer.
    guideLink_->installEventFilter(this);

    PictureButton::Style okStyle;
    okStyle.FontSize = 12;
    okStyle.Bold = true;
    okStyle.TextColor = 0xFFFFFF;
    // Equal red, green and blue parts give a neutral grey.
    okStyle.ColourRed = okStyle.ColourGreen = okStyle.ColourBlue = 96;
    okButton_ = new PictureButton(this, okStyle);
    okButton_->setObjectName("OkButton");
    okButton_->setGeometry(239, 324, 60, 18);
    okButton_->SetCaption("OK");
    connect(okButton_, &PictureButton::Click, this, &About::OkButtonClick);

    EventOpen();
}

void About::ShowMe(WindowOwner<About>& owner, SplashArt::Source& art, const std::function<void()>& openLink)
{
    // Closing the window deletes it, which empties its owner.
    About* w = owner.Window();
    // When a window is already open, the art and openLink of this call go unused; the open one
    // keeps those it was made with.
    if (!w) {
        w = new About(art, openLink);
        owner.Slot() = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void About::EventOpen()
{
    guideLink_->setText(QString::fromUtf8(LinkText));
    TextFit::Control(guideLink_);
}

bool About::GuideLinkMouseDown()
{
    // Has to hold a callable: an empty std::function throws when called.
    openLink_();
    return false;
}

void About::OkButtonClick() { close(); }

bool About::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse button counts. Returning true ends the press here, so the label does not handle it
    // as well.
    if (watched == guideLink_ && event->type() == QEvent::MouseButtonPress) {
        GuideLinkMouseDown();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog's own handler would close the window on Escape, so the base class is not called.
void About::keyPressEvent(QKeyEvent* event)
{
    // No key closes the window: only its OK button does.
    event->accept();
}

void About::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Painting order matters: the backdrop first, then the picture, then the text lines on top.
    p.fillRect(rect(), Backdrop);
    // Captures the painter by reference, so it may be used only while this paint event runs.
    auto text = [this, &p](int x, int y, const QString& s, QColor colour, bool bold, bool italic) {
        p.setFont(SplashArt::Font(bold, italic));
        p.setPen(colour);
        DrawnText::DrawLine(p, this, x, y, width(), s);
    };
    const ModelArt::Screen screen = art_.Art().About();
    if (screen.OverPicture) {
        // A missing picture leaves the backdrop; the texts are drawn all the same.
        const QImage picture = art_.Picture();
        if (!picture.isNull())
            p.drawImage(0, 0, picture);
    }
    SplashArt::DrawLines(p, this, art_, screen, text);
}
