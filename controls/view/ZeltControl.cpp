/*
 * Turns Qt's show and left-button events into the calls a derived control overrides, with one flag
 * pairing each release with its press.
 */
#include "controls/view/ZeltControl.h"

#include <QtGui/QMouseEvent>
#include <cmath>

ZeltControl::ZeltControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ZeltControl::OpenOnce()
{
    if (opened_)
        return;
    // Set first, so that an Open leading back here does not run again.
    opened_ = true;
    Open();
}

void ZeltControl::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    OpenOnce();
}

int ZeltControl::PixelX(const QMouseEvent* e)
{
    // Rounding down keeps -0.5 outside the control, at -1; a plain cast would give 0.
    return int(std::floor(e->position().x()));
}

int ZeltControl::PixelY(const QMouseEvent* e)
{
    return int(std::floor(e->position().y()));
}

void ZeltControl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    pressClaimed_ = MouseDown(PixelX(e), PixelY(e));
}

void ZeltControl::mouseReleaseEvent(QMouseEvent* e)
{
    // The release of an unclaimed press is taken and dropped, not passed on.
    if (e->button() != Qt::LeftButton || !pressClaimed_)
        return;
    pressClaimed_ = false;
    MouseUp(PixelX(e), PixelY(e));
}
