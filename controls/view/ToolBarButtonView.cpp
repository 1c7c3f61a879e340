/*
 * Ties a ToolBarButton to a Qt widget in both directions. Size, opening and mouse events go to the
 * model, which calls back through its Widget interface to be placed, rendered, repainted or to
 * show a menu. Render only changes the off-screen picture and paintEvent only copies it, so a new
 * look reaches the screen once Invalidate has asked for a repaint.
 */
#include "controls/view/ToolBarButtonView.h"

#include "model/view/BundlePictures.h"
#include "controls/view/ZeltDraw.h"
#include "model/view/DrawnText.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <cmath>

// model_ is constructed before picture_ and captionTip_, so a callback made from its constructor
// would reach members that do not exist yet.
ToolBarButtonView::ToolBarButtonView(QWidget* parent) : ZeltControl(parent), model_(*this)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    model_.SetSize(width(), height());
}

ToolBarButtonView::~ToolBarButtonView() = default;

void ToolBarButtonView::Invalidate(bool) { update(); }

void ToolBarButtonView::Place(int64_t left, int64_t top, int64_t width, int64_t height)
{
    // Qt holds back the resize event of a hidden widget until it is shown, so the model's size can
    // lag; Open and MouseDown pass it afresh.
    setGeometry(int(left), int(top), int(width), int(height));
}

void ToolBarButtonView::Open()
{
    model_.SetSize(width(), height());
    model_.EventOpen();
}

bool ToolBarButtonView::MouseDown(int x, int y)
{
    model_.SetSize(width(), height());
    return model_.EventMouseDown(x, y);
}

void ToolBarButtonView::MouseUp(int x, int y)
{
    model_.EventMouseUp(x, y);
}

void ToolBarButtonView::resizeEvent(QResizeEvent* e)
{
    ZeltControl::resizeEvent(e);
    model_.SetSize(width(), height());
}

void ToolBarButtonView::NewPicture()
{
    // Even at zero size this gives a picture of 1 x 1, never a null one.
    picture_ = ZeltDraw::NewPicture(width(), height());
}

void ToolBarButtonView::Render()
{
    if (picture_.isNull())
        NewPicture();
    const BundlePicture left = BundlePictures::ButtSlvL18();
    const BundlePicture right = BundlePictures::ButtSlvR18();
    // Without its skin nothing is drawn: the picture keeps what it showed.
    if (!left || !right || left->isNull() || right->isNull())
        return;
    const int W = width(), H = height();
    const ToolBarButton::Look look = model_.CurrentLook();
    QImage skin = ZeltDraw::ChangeBrightnessAbsolute(ZeltDraw::NewPicture(W, H), ToolBarButton::Look::Lighten);
    {
        // The block ends this painter before skin is read and replaced below.
        QPainter s(&skin);
        s.drawImage(QPoint(0, 0), *left);
        s.drawImage(QPoint(W - ToolBarButton::RightPieceAt, 0), *right);
    }
    // Darkening comes before the caption is drawn, so the text keeps its own colour.
    if (look.Darkened)
        skin = ZeltDraw::ChangeBrightnessAbsolute(skin, ToolBarButton::Darken);

    // Skin and text are blended over what is there, so the old caption would show through without
    // this.
    picture_.fill(Qt::transparent);
    QPainter g(&picture_);
    g.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = ZeltDraw::SystemFont(&picture_, double(look.FontSize), look.Bold);
    g.setFont(font);
    const QString whole = ZeltDraw::Text(model_.Caption());
    // A caption wider than the button shows shortened, and whole in the tooltip.
    const QString caption = QFontMetrics(font).horizontalAdvance(whole) <= W
                                ? whole
                                : QFontMetrics(font).elidedText(whole, Qt::ElideRight, W);
    // Only an empty tooltip or the one set here is replaced; a different one set from outside
    // stays.
    if (caption != whole && (toolTip().isEmpty() || toolTip() == captionTip_)) {
        captionTip_ = whole;
        setToolTip(whole);
    } else if (caption == whole && !captionTip_.isEmpty() && toolTip() == captionTip_) {
        captionTip_.clear();
        setToolTip({});
    }
    int x = 0;
    // A width of 80 and a text of 45.5 give 17.25, cut to 17.
    if (look.Centred)
        x = int(std::trunc((double(W) - ZeltDraw::TextWidth(&picture_, font, caption)) / 2.0));
    g.drawImage(QPoint(0, 0), skin);
    g.setPen(ZeltDraw::Rgb(look.CaptionColour));
    g.drawText(QPointF(x, double(look.Baseline)), caption);
    DrawnText::Note(this, QRect(0, 0, W, H), caption, font, caption != whole ? whole : QString());
}

int64_t ToolBarButtonView::ShowMenu(const std::vector<ToolBarButton::MenuItem>& items, int64_t x, int64_t y)
{
    QMenu menu(this);
    for (const auto& item : items) {
        if (item.Text == "-") {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(ZeltDraw::Text(item.Text));
        a->setData(qlonglong(item.Tag));
        a->setCheckable(true);
        a->setChecked(item.Checked);
    }
    const QPoint mouse = QCursor::pos();
    // Taking the press position off the pointer's gives the button's corner on screen; adding the
    // height puts the menu below. Pointer 500, 300 with x 30, y 8 and height 18 gives 470, 310.
    const QPoint at(mouse.x() - int(x), mouse.y() - int(y) + height());
    QAction* chosen = menu.exec(at);
    // A dismissed menu answers 0, the same as an item whose tag is 0.
    return chosen ? chosen->data().toLongLong() : 0;
}

void ToolBarButtonView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter g(this);
    g.drawImage(QPoint(0, 0), picture_);
}
