/*
 * Shows one section of a complete front panel by moving the panel behind a frameless window cut to
 * that section's size. ShowMe looks the rectangle up with SectionOf, shifts the panel, then shows
 * and activates the window; the activation reaches changeEvent, which sets up_, and only PutDown
 * clears it again. Key text is offered to PlayKey before the base class gets the key.
 */
#include "edit/view/SectionPopupWindow.h"
#include "model/EditSession.h"
#include "edit/ParameterPaths.h"
#include "edit/view/FrontPanel.h"
#include "edit/EditorLinks.h"
#include "edit/EditorWindowActions.h"
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

SectionPopupWindow::SectionPopupWindow(EditSession& session, EditorLinks& links, ZeltCommand::Dispatcher& commands,
                                       ParameterControlViews& controls, EditorViews& views)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), session_(&session), links_(links)
{
    setWindowTitle("---");
    setMinimumSize(64, 64);
    resize(777, 433);
    programWidget_ = new FrontPanel(session, links, commands, controls, views, nullptr, this);
    programWidget_->setGeometry(0, 0, 715, 300);
    programWidget_->OpenMac();
}

// On false, out is left as it was. Section 10 takes its rectangle from the table but its title
// from the model's look.
bool SectionPopupWindow::SectionOf(int section, const PanelLook& model, Section& out)
{
    static const Section table[10] = {
        {"OSCILLATORS", 13, 1, 652, 156},   {"LOW PASS FILTER", 13, 164, 564, 156},
        {"AMP", 13, 327, 564, 156},         {"ENVELOPE 3", 13, 490, 564, 156},
        {"MODULATORS", 587, 164, 202, 319}, {"LFO", 587, 490, 551, 156},
        {"CONTROLS", 798, 164, 202, 319},   {"SEQUENCER", 670, 1, 467, 156},
        {"PUSH IT", 1008, 164, 130, 142},   {"UNISON", 1008, 317, 130, 166},
    };
    if (section < 1 || section > 10)
        return false;
    out = table[section - 1];
    if (section == 10)
        out.Title = model.FrontLook().SectionTitle;
    return true;
}

void SectionPopupWindow::ShowMe(int section)
{
    Section s{};
    if (!SectionOf(section, session_->Instrument(), s))
        return;
    setWindowTitle(s.Title);
    // Section 2 lies at 13, 164, so the panel moves to -13, -164 and that corner meets the
    // window's origin; the window becomes 564 x 156.
    programWidget_->move(-s.Left, -s.Top);
    setFixedSize(s.Width, s.Height);
    show();
    raise();
    activateWindow();
}

void SectionPopupWindow::PutDown()
{
    up_ = false;
    hide();
}

void SectionPopupWindow::ReDraw(bool)
{
    // Its panel paints from a picture of its own: invalidate it too.
    update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

void SectionPopupWindow::changeEvent(QEvent* event)
{
    // ActivationChange comes on losing activation as well, hence the second test. Focus is taken
    // so that keys reach keyPressEvent here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        up_ = true;
        setFocus();
    }
    QWidget::changeEvent(event);
}

void SectionPopupWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty() || !EditorWindowActions::PlayKey(links_.Services(), event->text().toStdString()))
        QWidget::keyPressEvent(event);
}

void SectionPopupWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 47));
}
