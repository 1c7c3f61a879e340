/*
 * Paints a small on-line or off-line label and opens the MIDI setup when pressed. The text comes
 * from the shared ON_LINE flag at each paint, so a change of the flag needs a call to Status to be
 * redrawn.
 */
#include "edit/view/OnLineClass.h"
#include "model/EditSession.h"
#include "midi/MIDI_Module.h"
#include "model/view/DrawnText.h"
#include "midi/on_line_module.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

OnLineClass::OnLineClass(EditSession& session, QWidget* parent) : QWidget(parent), session_(&session) { resize(46, 14); }

void OnLineClass::Status() { update(); }

QString OnLineClass::Text() { return on_line_module::ON_LINE ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"); }

void OnLineClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(0xF0, 0xF0, 0xF0));
    const QString text = Text();
    const QFontMetrics fm(f);
    // Centred by measured width: a 40 pixel text in the initial 46 starts at 3.
    const int x = (width() - fm.horizontalAdvance(text)) / 2;
    p.drawText(x, height() - 2, text);
    DrawnText::Note(this, rect(), text, f);
}

void OnLineClass::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so the window under the indicator sees no press.
    event->accept();
    MIDI_Module::Show_MIDI_Setup(*session_);
}
