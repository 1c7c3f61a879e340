/*
 * Collects the captions a window holds and compares them with a list of expected ones. Of walks
 * the window and hands each widget to Read, which picks the accessor by class and appends Shown
 * entries to one shared vector, with Menu recursing through submenus. Differences aligns that
 * vector with the expected one and words each mismatch through Where and Quoted. Entries keep raw
 * widget pointers that Where dereferences, so compare while the window's widgets still exist.
 */
#include "app/view/WindowTexts.h"
#include "controls/view/CommandButton.h"
#include "controls/view/LedCheck.h"
#include "controls/view/PictureButton.h"
#include "controls/view/ToolBarButtonView.h"
#include "controls/view/ZeltDraw.h"
#include "controls/view/ZeltLabel.h"
#include "controls/view/ZeltLed.h"
#include "midi/view/MSButtonView.h"
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <algorithm>

namespace WindowTexts {
namespace {
const QChar Ellipsis(0x2026);

// "&" before a letter marks its shortcut; "&&" is an ampersand.
QString Plain(const QString& text)
{
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        // A lone "&" at the very end has nothing to mark and is kept; "Save && E&xit" gives "Save
        // & Exit".
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// A text shortened to fit its room is whole in the tooltip.
QString Whole(const QString& text, const QWidget* w)
{
    // Without a tooltip the shortened text stands as it is.
    return text.endsWith(Ellipsis) && !w->toolTip().isEmpty() ? w->toolTip() : text;
}

// An item comes before its submenu's items, and these carry only the nearest title, not the whole
// path. All are filed under the same owner.
void Menu(std::vector<Shown>& out, const QWidget* owner, const QString& title, const QList<QAction*>& actions)
{
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        out.push_back({"menu " + title, Plain(a->text()), owner});
        if (a->menu())
            Menu(out, owner, Plain(a->text()), a->menu()->actions());
    }
}

void Add(std::vector<Shown>& out, const QString& kind, const QString& text, const QWidget* w)
{
    // An empty caption makes no entry, so a button with only a picture does not appear in the
    // list.
    if (!text.isEmpty())
        out.push_back({kind, text, w});
}

void Read(std::vector<Shown>& out, QWidget* w)
{
    auto drawn = [&](const std::string& caption) { Add(out, "drawn", ZeltDraw::Text(caption), w); };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        Add(out, "label", Whole(Plain(l->text()), l), l);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        Add(out, "button", Whole(Plain(b->text()), b), b);
        // The menu's items follow the button directly, titled with its text.
        if (auto* p = qobject_cast<QPushButton*>(b); p && p->menu())
            Menu(out, p, Plain(p->text()), p->menu()->actions());
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
        // (A field one types into offers the names it holds, not choices of its own.)
        QStringList rows;
        for (int i = 0; i < c->count(); ++i)
            rows << c->itemText(i);
        Add(out, "choice", rows.join(" | "), c);
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            Add(out, "tab", Plain(t->tabText(i)), t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        Add(out, "label", Plain(g->title()), g);
    } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
        for (QAction* top : m->actions()) {
            Add(out, "menu", Plain(top->text()), m);
            if (top->menu())
                Menu(out, m, Plain(top->text()), top->menu()->actions());
        }
    } else if (auto* cb = qobject_cast<CommandButton*>(w)) {
        drawn(cb->Caption());
    } else if (auto* pb = qobject_cast<PictureButton*>(w)) {
        drawn(pb->Caption());
    } else if (auto* tb = qobject_cast<ToolBarButtonView*>(w)) {
        drawn(tb->Model()->Caption());
    } else if (auto* zl = qobject_cast<ZeltLabel*>(w)) {
        drawn(zl->CaptionText());
    } else if (auto* led = qobject_cast<ZeltLed*>(w)) {
        drawn(led->Caption());
    } else if (auto* lc = qobject_cast<LedCheckClassLb*>(w)) {
        drawn(lc->Caption());
    } else if (auto* ms = dynamic_cast<MSButtonView*>(w)) {
        drawn(ms->Model()->Caption());
    }
}

QString Where(const Shown& s, const QWidget* window)
{
    if (!s.Widget)
        return s.Kind;
    // The position is relative to the window, which must therefore be the widget itself or one of
    // its ancestors.
    const QPoint at = s.Widget == window ? QPoint(0, 0) : s.Widget->mapTo(window, QPoint(0, 0));
    const QString name = s.Widget->objectName().isEmpty() ? QString() : " " + s.Widget->objectName();
    return QStringLiteral("%1 (%2%3 at %4,%5)")
        .arg(s.Kind, QString::fromLatin1(s.Widget->metaObject()->className()), name)
        .arg(at.x())
        .arg(at.y());
}

// A line break becomes a visible \n, so each text stays on one line.
QString Quoted(const QString& text) { return "\"" + QString(text).replace("\n", "\\n") + "\""; }
}

std::vector<Shown> Of(QWidget* window)
{
    std::vector<Shown> out;
    // Pushed directly rather than through Add, so the title entry is there even when empty.
    out.push_back({"title", window->windowTitle(), window});
    // The standard file dialog's own captions are the toolkit's: what it shows of the editor is
    // its title and the kinds of file it offers.
    if (auto* files = qobject_cast<QFileDialog*>(window)) {
        Add(out, "choice", files->nameFilters().join(" | "), files);
        return out;
    }
    Read(out, window);
    // isVisibleTo also accepts widgets of a window not yet shown. Child windows, pop-up menus
    // among them, are left out; Read gets menu items from their actions.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && !w->isWindow())
            Read(out, w);
    return out;
}

QStringList Differences(const std::vector<Shown>& shown, const std::vector<Shown>& written, const QWidget* window)
{
    // The widget takes no part in the comparison, so expected entries need none.
    auto same = [](const Shown& a, const Shown& b) { return a.Kind == b.Kind && a.Text == b.Text; };
    // The longest run the two have in common, in order; what lies between is what differs.
    const size_t n = shown.size(), m = written.size();
    // common[i][j] is the length of the longest common run of shown from i and written from j. The
    // extra row and column of zeros stand for an exhausted list, and filling from the back has the
    // later cells ready.
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = same(shown[i], written[j]) ? common[i + 1][j + 1] + 1
                                                      : std::max(common[i + 1][j], common[i][j + 1]);
    QStringList faults;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && same(shown[i], written[j])) {
            ++i, ++j;
        } else if (i < n && j < m && shown[i].Kind == written[j].Kind && common[i + 1][j + 1] == common[i][j]) {
            // Same kind, and pairing the two costs no later match: labels A, B, C against A, X, C
            // give one line, B written X.
            faults << Where(shown[i], window) + " reads " + Quoted(shown[i].Text) + ", written " + Quoted(written[j].Text);
            ++i, ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            // Skipping the shown entry keeps the longest run. With labels A, B against B, pairing
            // A with B would lose the match (0 against 1), so A is reported alone. On a tie the
            // shown entry goes first.
            faults << Where(shown[i], window) + " reads " + Quoted(shown[i].Text) + ", not among the texts as written";
            ++i;
        } else {
            faults << written[j].Kind + " " + Quoted(written[j].Text) + " as written is not shown";
            ++j;
        }
    }
    return faults;
}

// Quotes inside a text are escaped before Quoted adds the outer pair, which must stay bare.
QString AsTable(const std::vector<Shown>& shown)
{
    QStringList rows;
    for (const Shown& s : shown)
        rows << "{" + Quoted(s.Kind) + ", " + Quoted(QString(s.Text).replace("\"", "\\\"")) + "},";
    return rows.join("\n");
}
}
