/*
 * Shows one track row of a full sequencer panel through a frameless window, by moving the panel
 * and sizing the window to the row. ShowMe asks for activation, changeEvent sets up_ when it
 * arrives, and PutDown resets up_ and hides the window.
 */
#include "edit/view/TrackPopupWindow.h"
#include "edit/EditorWindowActions.h"
#include "edit/ParameterPaths.h"
#include "model/EditSession.h"
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

TrackPopupWindow::TrackPopupWindow(EditSession& session, MainWindowServices& keys, const SequencerSlot::Maker& sequencer,
                                   ZeltCommand::Dispatcher& commands, EditorViews& views)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), session_(&session), keys_(keys)
{
    setWindowTitle("---");
    setMinimumSize(64, 64);
    resize(777, 433);
    // Widget is used without a test from here on, so the maker must deliver one.
    sequencer_ = sequencer.Make(session, commands, views, this);
    // The panel opened at its base size (1150 x 670), which it keeps: ShowMe only moves it.
    sequencer_.Widget->setObjectName("SequencerWidget");
    sequencer_.Widget->move(0, 0);
}

// Rows are 165 high and start 165 apart, so track 3 starts at 1 + 2 * 165 = 331. A track outside
// 1..4 returns false and leaves out unchanged.
bool TrackPopupWindow::TrackOf(int track, Track& out)
{
    static const Track table[4] = {
        {"SEQUENCER 1", 7, 1, 802, 165},
        {"SEQUENCER 2", 7, 166, 612, 165},
        {"SEQUENCER 3", 7, 331, 612, 165},
        {"SEQUENCER 4", 7, 496, 612, 165},
    };
    if (track < 1 || track > 4)
        return false;
    out = table[track - 1];
    return true;
}

void TrackPopupWindow::ShowMe(int track)
{
    Track t{};
    if (!TrackOf(track, t))
        return;
    setWindowTitle(t.Title);
    sequencer_.Widget->move(-t.Left, -t.Top);
    setFixedSize(t.Width, t.Height);
    show();
    raise();
    activateWindow();
}

void TrackPopupWindow::PutDown()
{
    up_ = false;
    hide();
}

void TrackPopupWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        up_ = true;
        setFocus();
    }
    QWidget::changeEvent(event);
}

void TrackPopupWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys without text, such as the arrows, skip PlayKey; those and the keys it declines go to
    // the base class.
    if (event->text().isEmpty() || !EditorWindowActions::PlayKey(keys_, event->text().toStdString()))
        QWidget::keyPressEvent(event);
}

void TrackPopupWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 47));
}
