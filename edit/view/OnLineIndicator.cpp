#include "edit/view/OnLineIndicator.h"
#include "model/ReceiveState.h"
#include "model/SetupRequests.h"
#include "model/view/DrawnText.h"
#include "midi/OnLineState.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

OnLineIndicator::OnLineIndicator(const ReceiveState& reception, SetupRequests& requests, QWidget* parent)
    : QWidget(parent), reception_(&reception), requests_(&requests)
{
    resize(46, 14);
    // An indicator left from an ended session shows "OFF-LINE" and reads nothing of it (the
    // session's requests go before its reception state).
    connect(&requests, &QObject::destroyed, this, [this] {
        reception_ = nullptr;
        requests_ = nullptr;
    });
}

void OnLineIndicator::Status() { update(); }

QString OnLineIndicator::Text(const ReceiveState& reception) { return reception.OnLine() ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"); }

void OnLineIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(0xF0, 0xF0, 0xF0));
    const QString text = reception_ ? Text(*reception_) : QStringLiteral("OFF-LINE");
    const QFontMetrics fm(f);
    const int x = (width() - fm.horizontalAdvance(text)) / 2;
    p.drawText(x, height() - 2, text);
    DrawnText::Note(this, rect(), text, f);
}

void OnLineIndicator::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so the window under the indicator sees no press.
    event->accept();
    if (requests_)
        emit requests_->ShowRequested();
}
