#include "edit/view/OnLineIndicator.h"
#include "model/EditSession.h"
#include "model/view/DrawnText.h"
#include "midi/OnLineState.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

OnLineIndicator::OnLineIndicator(EditSession& session, QWidget* parent) : QWidget(parent), session_(&session)
{
    resize(46, 14);
    // An indicator left from an ended session shows "OFF-LINE" and reads nothing of it.
    connect(&session, &QObject::destroyed, this, [this] { session_ = nullptr; });
}

void OnLineIndicator::Status() { update(); }

QString OnLineIndicator::Text(EditSession& session) { return session.Reception().OnLine() ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"); }

void OnLineIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(0xF0, 0xF0, 0xF0));
    const QString text = session_ ? Text(*session_) : QStringLiteral("OFF-LINE");
    const QFontMetrics fm(f);
    const int x = (width() - fm.horizontalAdvance(text)) / 2;
    p.drawText(x, height() - 2, text);
    DrawnText::Note(this, rect(), text, f);
}

void OnLineIndicator::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so the window under the indicator sees no press.
    event->accept();
    if (session_)
        emit session_->Requests().ShowRequested();
}
