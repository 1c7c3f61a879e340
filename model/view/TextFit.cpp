#include "model/view/TextFit.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionComboBox>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <QtGui/QFontInfo>

namespace TextFit {
namespace {
const QChar Ellipsis(0x2026);
// A choice box's rows keep this far from its arrow, and step down to this pixel size at the
// smallest when the box cannot grow wide enough for them.
constexpr int ArrowGap = 3;
constexpr int SmallestMenuPixels = 9;

QString ShownText(const QWidget* w)
{
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        // A choice box needs the room of its widest row.
        QString widest;
        const QFontMetrics fm(c->font());
        for (int i = 0; i < c->count(); ++i)
            if (fm.horizontalAdvance(c->itemText(i)) > fm.horizontalAdvance(widest))
                widest = c->itemText(i);
        return widest;
    }
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return QString(b->text()).remove('&');
    return {};
}

// The room the control leaves its text, in its own coordinates.
QRect TextRoom(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const int m = l->margin() + std::max(l->indent(), 0);
        return l->contentsRect().adjusted(m, 0, -m, 0);
    }
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return MenuRoom(c);
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return w->rect();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (qobject_cast<const QCheckBox*>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    if (qobject_cast<const QRadioButton*>(b))
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    if (auto* p = qobject_cast<const QPushButton*>(b); p && p->menu())
        r.setRight(r.right() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b));
    return r;
}

// Steps a choice box's font down until its widest row fits; true when it does.
bool NarrowerFont(QComboBox* c)
{
    QFont f = c->font();
    int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    while (NeededWidth(c) > c->width() && pixels > SmallestMenuPixels) {
        f.setPixelSize(--pixels);
        c->setFont(f);
    }
    return NeededWidth(c) <= c->width();
}

bool Handled(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->wordWrap() && l->pixmap().isNull() && !Qt::mightBeRichText(l->text());
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           qobject_cast<const QPushButton*>(w) || qobject_cast<const QComboBox*>(w);
}

bool Centred(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->alignment() & Qt::AlignHCenter;
    return qobject_cast<const QPushButton*>(w);
}

// How far the control may grow on either side: to the nearest visible sibling on its line, or
// its parent's edges less margin. Gives the left and right limits (the right one exclusive).
std::pair<int, int> Limits(const QWidget* w, int margin = 0)
{
    const QWidget* parent = w->parentWidget();
    const QRect g = w->geometry();
    int left = margin, right = parent ? parent->width() - margin : g.right() + 1;
    if (parent)
        for (const QObject* o : parent->children()) {
            auto* s = qobject_cast<const QWidget*>(o);
            if (!s || s == w || s->isWindow() || s->isHidden())
                continue;
            const QRect r = s->geometry();
            if (r.bottom() < g.top() || r.top() > g.bottom())
                continue;
            if (r.left() > g.right())
                right = std::min(right, r.left() - 1);
            else if (r.right() < g.left())
                left = std::max(left, r.right() + 2);
        }
    return {std::min(left, g.left()), std::max(right, g.right() + 1)};
}

void SetShown(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
}
}

int NeededWidth(const QWidget* w)
{
    const QString text = ShownText(w);
    const int advance = QFontMetrics(w->font()).horizontalAdvance(text);
    return w->width() - TextRoom(w).width() + advance;
}

void Control(QWidget* w, int edgeMargin)
{
    if (!w || !Handled(w))
        return;
    const QString text = ShownText(w);
    if (text.trimmed().isEmpty() || text.endsWith(Ellipsis))
        return;
    const int need = NeededWidth(w);
    if (need <= w->width())
        return;
    const QRect g = w->geometry();
    const auto [left, right] = Limits(w, edgeMargin);
    if (Centred(w)) {
        // A centred text grows on both sides, so that it stays where it was laid out.
        const int grow = need - g.width();
        const int l = std::min(g.left(), std::max(left, g.left() - grow / 2));
        w->setGeometry(l, g.top(), std::max(g.right() + 1 - l, std::min(need, right - l)), g.height());
    } else {
        w->setGeometry(g.left(), g.top(), std::max(g.width(), std::min(need, right - g.left())), g.height());
    }
    if (NeededWidth(w) <= w->width())
        return;
    // A choice box's rows name its choices: shown whole, in a narrower font step.
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        NarrowerFont(c);
        return;
    }
    // Still too narrow: shortened, and whole in the tooltip.
    const int spare = TextRoom(w).width();
    SetShown(w, QFontMetrics(w->font()).elidedText(text, Qt::ElideRight, spare));
    if (w->toolTip().isEmpty())
        w->setToolTip(text);
}

void Children(QWidget* parent)
{
    if (!parent)
        return;
    for (QWidget* w : parent->findChildren<QWidget*>())
        if (!w->isWindow())
            Control(w);
    AlignMenus(parent);
}

QRect MenuRoom(const QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    // The style draws the chosen row a pixel inside the field on either side.
    QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
    const QRect arrow = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
    if (arrow.isValid() && arrow.left() > room.left())
        room.setRight(std::min(room.right(), arrow.left() - 1 - ArrowGap));
    return room;
}

void AlignMenus(QWidget* parent, int edgeMargin)
{
    std::vector<QComboBox*> menus;
    for (QComboBox* c : parent->findChildren<QComboBox*>())
        if (!c->isHidden() && !c->isWindow())
            menus.push_back(c);
    // Choice boxes standing one under the other (left edges within a few pixels, the same
    // parent) form a column: they take its leftmost left and rightmost right edge, as far as
    // nothing beside each one is in the way.
    for (QComboBox* c : menus) {
        int left = c->x(), right = c->geometry().right();
        for (QComboBox* o : menus)
            if (o->parentWidget() == c->parentWidget() && std::abs(o->x() - c->x()) <= 3) {
                left = std::min(left, o->x());
                right = std::max(right, o->geometry().right());
            }
        const auto [lo, hi] = Limits(c, edgeMargin);
        left = std::max(left, lo);
        right = std::min(right, hi - 1);
        if (left != c->x() || right != c->geometry().right())
            c->setGeometry(left, c->y(), right + 1 - left, c->height());
    }
}
}
