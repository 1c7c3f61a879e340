/*
 * Draws the model's lit or unlit picture in a fixed square and hands a left press to the model.
 * The model's Redraw signal then schedules the repaint.
 */
#include "midi/view/LedSwitchView.h"
#include "model/view/BundlePictures.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

LedSwitchView::LedSwitchView(LedSwitch* model, QWidget* parent) : QWidget(parent), model_(model)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(LedSwitch::Size, LedSwitch::Size);
    connect(model_, &LedSwitch::Redraw, this, qOverload<>(&QWidget::update));
}

LedSwitchView::~LedSwitchView() = default;

// Sets the fixed size again at each show, in case it was changed after construction.
void LedSwitchView::showEvent(QShowEvent*) { setFixedSize(LedSwitch::Size, LedSwitch::Size); }

void LedSwitchView::paintEvent(QPaintEvent*)
{
    // The lit picture is loaded for the unlit state too, since it sets the position of both;
    // without it nothing is drawn.
    const BundlePicture lit = BundlePictures::MsLedCh1();
    if (!lit || lit->isNull())
        return;
    // Both states sit where the lit picture is centred, half pixels kept.
    const QPointF at((width() - lit->width()) / 2.0, (height() - lit->height()) / 2.0);
    const BundlePicture pic = model_->Value ? lit : BundlePictures::MsLedCh0();
    if (!pic || pic->isNull())
        return;
    QPainter g(this);
    g.drawImage(at, *pic);
}

void LedSwitchView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    model_->MouseDown();
}
