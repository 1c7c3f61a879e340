/*
 * Paints a button from a left and a right picture put together off screen, then adds the caption.
 * Left-button presses and releases go to the model, which asks for a repaint through the callback
 * set in the constructor.
 */
#include "midi/view/MSButtonView.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include "model/view/BundlePictures.h"
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>

MSButtonView::MSButtonView(MSButton* model, QWidget* parent) : QWidget(parent), model_(model)
{
    setFocusPolicy(Qt::NoFocus);
    model_->OnRedraw([this] { update(); });
}

MSButtonView::~MSButtonView()
{
    // The callback holds this view's pointer; left in place, a later model change would call a
    // destroyed widget.
    if (model_)
        model_->OnRedraw(nullptr);
}

QImage MSButtonView::ChangeBrightness(const QImage& picture, int amount)
{
    // This format lets a scan line be read as QRgb values. Writing to the result leaves the source
    // picture untouched, even if both shared their pixels.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Clamped per channel, so that 250 + 20 stays at 255 and 10 - 20 at 0 instead of
            // spilling into the neighbouring channel.
            line[x] = qRgba(std::clamp(qRed(p) + amount, 0, 255), std::clamp(qGreen(p) + amount, 0, 255),
                            std::clamp(qBlue(p) + amount, 0, 255), qAlpha(p));
        }
    }
    return out;
}

void MSButtonView::PaintMe(QPainter& g)
{
    const int W = width(), H = height();
    QFont font = EditorFonts::Named("System");
    font.setPixelSize(11);
    g.setFont(font);
    const QString caption = QString::fromStdString(model_->Caption());
    const int x = MSButton::CaptionX(W, QFontMetricsF(font).horizontalAdvance(caption));
    const auto pieces = MSButton::Pieces(model_->Style());
    // A style without pieces draws nothing, caption included.
    if (!pieces)
        return;
    // At least one pixel each way, because an image of size zero is null and cannot be painted on.
    QImage off(std::max(W, 1), std::max(H, 1), QImage::Format_ARGB32);
    off.fill(Qt::transparent);
    off = ChangeBrightness(off, MSButton::LightenBy);
    const BundlePicture left = model_->Style() == 16 ? BundlePictures::MsButtSlvL() : BundlePictures::MsButtSlvL18();
    if (!left || left->isNull())
        return;
    const BundlePicture right = model_->Style() == 16 ? BundlePictures::MsButtSlvR() : BundlePictures::MsButtSlvR18();
    {
        // Lives in its own block so that painting on the image has ended before the image is
        // changed or drawn below.
        QPainter p(&off);
        p.drawImage(QPoint(0, 0), *left);
        if (!right || right->isNull()) {
            p.end();
            g.drawImage(QPoint(0, 0), off);
            return;
        }
        p.drawImage(QPoint(W - MSButton::RightPieceInset, 0), *right);
    }
    // Darkened before the caption is drawn, so the text keeps its colour while the button is down.
    if (model_->Down())
        off = ChangeBrightness(off, MSButton::DarkenBy);
    g.drawImage(QPoint(0, 0), off);
    g.setPen(QColor::fromRgb(model_->ForeColor()));
    g.drawText(QPointF(x, model_->TopOffset() + model_->FontSize()), caption);
    DrawnText::Note(this, rect(), caption, font);
}

void MSButtonView::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintMe(g);
}

void MSButtonView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    model_->MouseDown();
}

void MSButtonView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The widget that took the press also gets the release, even outside its area, so the position
    // is passed along with the size.
    model_->MouseUp(e->position().x(), e->position().y(), width(), height());
}
