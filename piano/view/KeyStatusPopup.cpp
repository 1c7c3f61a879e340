/*
 * Shows a short status text in a pop-up kept in the owner's slot and made when first needed.
 * ShowStat sets the text and restarts the timer, whose timeout closes the window. Closing also
 * deletes it, which empties the slot's QPointer, so the next Open builds a new one. Keys typed
 * into it go to PlayNoteON with a status function for the same owner.
 */
#include "piano/view/KeyStatusPopup.h"
#include "model/view/EditorName.h"
#include "model/view/WindowOwner.h"
#include "piano/ComputerKeys.h"
#include "model/EditSession.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

KeyStatusPopup* KeyStatusPopup::Open(WindowOwner<KeyStatusPopup>& owner, EditSession& session)
{
    QPointer<KeyStatusPopup>& window = owner.Slot();
    // The session is used only when a window is made; one that already exists keeps its own.
    if (!window)
        window = new KeyStatusPopup(owner, session);
    return window.data();
}

ComputerKeys::ShowStatus KeyStatusPopup::StatusIn(WindowOwner<KeyStatusPopup>& owner)
{
    // The owner is captured by reference, so it must outlive the returned function.
    return [&owner](EditSession& session, const std::string& text) { ShowStat(owner, session, text); };
}

void KeyStatusPopup::ShowStat(WindowOwner<KeyStatusPopup>& owner, EditSession& session, const std::string& text)
{
    KeyStatusPopup* w = Open(owner, session);
    w->stat_->setText(QString::fromStdString(text));
    w->timer_->stop();
    w->timer_->start();
    w->show();
}

KeyStatusPopup::KeyStatusPopup(WindowOwner<KeyStatusPopup>& owner, EditSession& session)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      owner_(owner), session_(&session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // No title of its own: the editor's name, not the file name the window system puts there.
    setWindowTitle(EditorName::Text());
    setFixedSize(275, 20);
    setFocusPolicy(Qt::StrongFocus);
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::close);
    // Started here as well, so a pop-up obtained through Open alone also has a time limit.
    timer_->start();
    stat_ = new QLabel("Label:", this);
    stat_->setGeometry(15, 1, 240, 20);
    stat_->setAlignment(Qt::AlignCenter);
    QFont f = stat_->font();
    f.setPixelSize(12);
    f.setBold(true);
    stat_->setFont(f);
    stat_->setStyleSheet("color: #DDDDDD; background: transparent;");
    // On a 1920 by 1080 screen at the origin the centres are (959, 539) and (137, 9), which puts
    // the corner at (822, 530).
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void KeyStatusPopup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void KeyStatusPopup::keyPressEvent(QKeyEvent* e)
{
    // Keys without text, such as Shift, and keys that PlayNoteON does not take go to the base
    // class.
    if (e->text().isEmpty() || !ComputerKeys::PlayNoteON(*session_, e->text().toStdString(), StatusIn(owner_)))
        QWidget::keyPressEvent(e);
}

void KeyStatusPopup::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Keys go to the pop-up itself, not to a control.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}
