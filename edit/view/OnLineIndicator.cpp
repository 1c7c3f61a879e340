#include "edit/view/OnLineIndicator.h"
#include "model/EditSession.h"
#include "midi/MIDI_Module.h"
#include "model/view/DrawnText.h"
#include "midi/OnLineState.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

OnLineIndicator::OnLineIndicator(EditSession& session, QWidget* parent) : QWidget(parent), session_(&session) { resize(46, 14); }

void OnLineIndicator::Status() { update(); }

QString OnLineIndicator::Text(EditSession& session) { return OnLineState::Of(session).ON_LINE ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"); }

void OnLineIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(0xF0, 0xF0, 0xF0));
    const QString text = Text(*session_);
    const QFontMetrics fm(f);
    const int x = (width() - fm.horizontalAdvance(text)) / 2;
    p.drawText(x, height() - 2, text);
    DrawnText::Note(this, rect(), text, f);
}

void OnLineIndicator::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so the window under the indicator sees no press.
    event->accept();
    MIDI_Module::Show_MIDI_Setup(*session_);
}
