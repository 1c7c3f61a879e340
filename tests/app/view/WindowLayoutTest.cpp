// Every window the shipped editor opens, at its default size with the default font, titled
// and whole within the screen (a run on a 1024 x 768 screen repeats them there): each
// label's, button's and drawn text fits its room (shortened with "…" only where no free room
// beside it would show it whole), no list scrolls sideways, no control is cut by the window's
// edge, every control the user clicks can be reached by the mouse everywhere on it, the
// standard controls take the application's dark palette and a label's text stands out from
// its ground. A picture of each window goes to <build>/artifacts/layout/.
#include "support/FakeEditorCommands.h"
#include "app/AppFixture.h"
#include "app/view/WindowTexts.h"
#include "app/view/WrittenTexts.h"
#include "support/TestShippedParts.h"
#include "support/TestToolWindows.h"
#include "support/TestBankWindows.h"
#include "model/UserQuestions.h"
#include "support/TestFileDialogs.h"
#include "controls/view/ControlPaintCache.h"
#include "controls/view/ParameterControlView.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "app/UserFiles.h"
#include "library/PhantomCollection.h"
#include "library/ProgramLibrary.h"
#include "app/App.h"
#include "model/Program.h"
#include "model/FileTypes.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "support/TestShippedParts.h"
#include "edit/view/EditorWindows.h"
#include "banks/BankLists.h"
#include "banks/view/LibrarianBankList.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "banks/view/BankWindow.h"
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/BankWindowToolBar.h"
#include "banks/view/BankSlotList.h"
#include "banks/view/CategoryBankPanel.h"
#include "banks/view/WriteDialog.h"
#include "controls/view/ToolBarButtonView.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/RenameWindow.h"
#include "edit/view/WoodPanel.h"
#include "library/view/LibraryPanel.h"
#include "midi/MessageBoxes.h"
#include "midi/ProgramReceive.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "model/ValueCaptions.h"
#include "controls/view/ParameterControlPaint.h"
#include "ui/view/NotePickerWindow.h"
#include <QtWidgets/QDialog>
#include "controls/view/CommandButton.h"
#include "controls/view/ZeltControl.h"
#include "controls/view/ProgramGridView.h"
#include "banks/view/UserBankList.h"
#include "banks/view/WritePhantomContainer.h"
#include "controls/view/BankNameList.h"
#include "controls/view/SkinnedList.h"
#include "library/view/CategoryBox.h"
#include "library/view/PhantomListView.h"
#include "controls/view/ZeltLabel.h"
#include "edit/EditorCommand.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/GlobalsWindow.h"
#include "edit/view/MenuBarView.h"
#include "generators/view/AddToWin.h"
#include "generators/view/GenViewPanel.h"
#include "generators/view/MousePad.h"
#include "generators/view/MousePadOwner.h"
#include "generators/view/GeneratorsWindow.h"
#include "generators/view/GeneticsPanel.h"
#include "controls/view/OffspringList.h"
#include "controls/view/ArrowButton.h"
#include "library/view/SnapshotWindow.h"
#include "midi/view/PortSetupWindow.h"
#include "model/view/DrawnText.h"
#include "piano/view/VPianoView.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SequencerFunctionsView.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "ui/view/About.h"
#include "ui/view/SplashWindow.h"
#include "ui/view/SplashArt.h"
#include "app/view/SmallDialogsWiring.h"
#include "ui/view/Menus.h"
#include "ui/view/PrefWin.h"
#include "model/view/TextFit.h"
#include "ui/view/OSUpdateSendWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include "midi/MidiTrafficLog.h"
#include "midi/InstrumentLink.h"
#include "midi/view/MidiTrafficWindow.h"
#include "model/EditorViews.h"
#include "support/Child.h"
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QHelpEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QHeaderView>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace {
const QChar Ellipsis(0x2026);
// The least room between a menu's value and its arrow.
constexpr int ArrowGap = 3;

QString Describe(const QWidget* w, const QWidget* window)
{
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    return QStringLiteral("%1%2%3 at %4,%5 %6x%7")
        .arg(QString::fromLatin1(w->metaObject()->className()),
             w->objectName().isEmpty() ? QString() : " " + w->objectName(),
             text.isEmpty() ? QString() : " \"" + text + "\"")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The part of w that its ancestors up to the window leave visible, in w's coordinates.
QRect ShownPart(const QWidget* w, const QWidget* window)
{
    QRect r = w->rect();
    QPoint offset(0, 0);
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        offset += p->pos();
        const QWidget* parent = p->parentWidget();
        if (!parent)
            break;
        r &= parent->rect().translated(-offset);
    }
    return r;
}

bool shown(const QWidget* w, const QWidget* window) { return w->isVisibleTo(window) && !ShownPart(w, window).isEmpty(); }

// The whole text a control shows shortened (kept in its tooltip), or none.
QString ShortenedFrom(const QString& text, const QWidget* w)
{
    return text.endsWith(Ellipsis) && !w->toolTip().isEmpty() ? w->toolTip() : QString();
}

QRect InWindow(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Relative luminance of a colour, as contrast ratios are measured.
double Luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

bool Light(const QColor& c) { return c.lightness() >= 128; }

bool StandardControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QTabWidget*>(w) || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QDialog*>(w);
}

// A one-line text of width advance laid into room by alignment must lie inside the part of
// room that is shown.
bool Fits(int advance, const QRect& room, Qt::Alignment align, const QRect& visible)
{
    if (advance > room.width())
        return false;
    int left = room.left();
    if (align & Qt::AlignHCenter)
        left = room.left() + (room.width() - advance) / 2;
    else if (align & Qt::AlignRight)
        left = room.right() + 1 - advance;
    return left >= visible.left() && left + advance <= visible.right() + 1;
}

struct Checker {
    QWidget* window;
    // Class or object names of parts that the layout shows cut or scaled down on purpose (a
    // section cut at its own edges, a miniature of another panel).
    std::vector<QString> asLaidOut;
    QStringList faults;
    std::map<const QWidget*, int> perWidget;
    QImage picture = window->grab().toImage();

    void Add(const QWidget* w, const QString& what)
    {
        // A list of a hundred rows cut alike says it once.
        const int n = ++perWidget[w];
        if (n <= 3)
            faults << Describe(w, window) + ": " + what;
        else if (n == 4)
            faults << Describe(w, window) + ": and more alike";
    }

    bool LaidOutSo(const QWidget* w) const
    {
        for (const QWidget* p = w; p && p != window; p = p->parentWidget())
            for (const QString& name : asLaidOut)
                if (p->objectName() == name || QString::fromLatin1(p->metaObject()->className()) == name)
                    return true;
        return false;
    }

    void TextIn(const QWidget* w, const QString& text, const QFont& font, const QRect& room, Qt::Alignment align,
                bool elided = false, bool tall = true)
    {
        if (text.trimmed().isEmpty() || elided)
            return;
        // A text wholly beyond the window's edge is where the layout puts it out of sight.
        if (!window->rect().intersects(room.translated(w->mapTo(window, QPoint(0, 0)))))
            return;
        const QFontMetrics fm(font);
        // What scrolls into sight stands whole when scrolled there.
        const QRect visible = InScrolledArea(w) ? w->rect() : ShownPart(w, window);
        for (const QString& whole : text.split('\n')) {
            // Blanks that end a name (programs keep 16 characters) show nothing.
            QString line = whole;
            while (line.endsWith(' '))
                line.chop(1);
            const int advance = fm.horizontalAdvance(line);
            if (!Fits(advance, room, align, visible))
                Add(w, QStringLiteral("\"%1\" needs %2 px, has %3 (%4 shown)")
                           .arg(line)
                           .arg(advance)
                           .arg(room.width())
                           .arg((room & visible).width()));
        }
        const int lines = int(text.split('\n').size());
        if (tall && fm.height() * lines > room.height() + 1)
            Add(w, QStringLiteral("\"%1\" needs %2 px high, has %3").arg(text).arg(fm.height() * lines).arg(room.height()));
    }

    void label(QLabel* l)
    {
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return;
        const int m = l->margin() + std::max(l->indent(), 0);
        const QRect room = l->contentsRect().adjusted(m, l->margin(), -m, -l->margin());
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height())
                Add(l, "wrapped text taller than the label");
            Readable(l, room);
            return;
        }
        const QString text = QString(l->text()).remove('&');
        if (const QString whole = ShortenedFrom(text, l); !whole.isEmpty())
            ShortenedWithRoom(l, whole, l->font(), room, l->alignment());
        else
            TextIn(l, text, l->font(), room, l->alignment());
        const QSize size(QFontMetrics(l->font()).horizontalAdvance(text), QFontMetrics(l->font()).height());
        Readable(l, QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, room) & room);
    }

    // The label's text (inside textRoom) stands out from what lies behind it: the lightest and
    // the darkest pixel there differ at least as much as grey text on a dark panel does.
    void Readable(QLabel* l, const QRect& textRoom)
    {
        if (l->text().trimmed().isEmpty())
            return;
        const QRect area = textRoom.translated(l->mapTo(window, QPoint(0, 0))) & picture.rect() &
                           ShownPart(l, window).translated(l->mapTo(window, QPoint(0, 0)));
        if (area.isEmpty())
            return;
        double darkest = 1, lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const double v = Luminance(picture.pixel(x, y));
                darkest = std::min(darkest, v);
                lightest = std::max(lightest, v);
            }
        const double contrast = (lightest + 0.05) / (darkest + 0.05);
        if (contrast < 2.5)
            Add(l, QStringLiteral("text hardly stands out from its ground (contrast %1:1)").arg(contrast, 0, 'f', 1));
    }

    // A text shortened with "…" where the line it stands on has the room to show it whole:
    // the control could grow into free room beside it, or its neighbours move along into the
    // free room further on.
    void ShortenedWithRoom(const QWidget* w, const QString& whole, const QFont& font, const QRect& room, Qt::Alignment align)
    {
        const int missing = QFontMetrics(font).horizontalAdvance(whole) - room.width();
        if (missing <= 0) {
            Add(w, QStringLiteral("\"%1\" shortened, though its room holds it whole").arg(whole));
            return;
        }
        int free = 0;
        if (!(align & Qt::AlignRight))
            free += FreeBeside(w, true);
        if (align & (Qt::AlignRight | Qt::AlignHCenter))
            free += FreeBeside(w, false);
        if (free >= missing)
            Add(w, QStringLiteral("\"%1\" shortened by %2 px, but its line has %3 px free")
                       .arg(whole)
                       .arg(missing)
                       .arg(free));
    }

    // The free width on w's line right (or left) of it up to the window's edge: what the other
    // controls there leave, each keeping two pixels from its neighbours.
    int FreeBeside(const QWidget* w, bool right) const
    {
        const QRect r = InWindow(w, window) & window->rect();
        std::vector<std::pair<int, int>> taken;
        for (QWidget* o : window->findChildren<QWidget*>()) {
            if (o == w || o->isAncestorOf(w) || w->isAncestorOf(o) || !o->isVisibleTo(window) || !shown(o, window) ||
                !(Control(o) || Leaf(o)))
                continue;
            const QRect q = InWindow(o, window) & window->rect();
            if (q.isEmpty() || q.bottom() < r.top() || q.top() > r.bottom())
                continue;
            if (right ? q.left() > r.right() : q.right() < r.left())
                taken.emplace_back(q.left(), q.right());
        }
        std::sort(taken.begin(), taken.end());
        int free = right ? window->width() - r.right() - 1 : r.left();
        int end = right ? r.right() : -1; // the last column taken so far
        int gaps = 1;
        for (auto [from, to] : taken) {
            if (from > end + 1)
                ++gaps;
            if (to > end) {
                free -= to - std::max(from - 1, end);
                end = to;
            }
        }
        return std::max(0, free - 2 * gaps);
    }

    static bool Leaf(const QWidget* w)
    {
        for (const QObject* c : w->children())
            if (auto* cw = qobject_cast<const QWidget*>(c); cw && !cw->isWindow() && cw->isVisibleTo(w))
                return false;
        return true;
    }

    static bool Control(const QWidget* w)
    {
        return Clickable(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const ZeltControl*>(w) ||
               qobject_cast<const QProgressBar*>(w);
    }

    // What is shown of a control is whole: the window's edge cuts none (one wholly beyond the
    // edge is laid out out of sight).
    void Uncut(const QWidget* w)
    {
        if (InScrolledArea(w))
            return;
        const QRect r = InWindow(w, window);
        if (r.intersects(window->rect()) && !window->rect().contains(r))
            Add(w, QStringLiteral("cut by the window's edge: %1x%2 of %3x%4 inside")
                       .arg((r & window->rect()).width())
                       .arg((r & window->rect()).height())
                       .arg(r.width())
                       .arg(r.height()));
    }

    // A standard control takes the application's dark palette, not the light default one (a
    // field whose own style sheet gives its ground keeps that ground).
    void DarkPalette(const QWidget* w)
    {
        if (w->styleSheet().contains(QStringLiteral("background")))
            return;
        const QPalette& p = w->palette();
        QStringList lightRoles;
        if (Light(p.color(QPalette::Window)))
            lightRoles << "window";
        if (Light(p.color(QPalette::Button)))
            lightRoles << "button";
        if (Light(p.color(QPalette::Base)))
            lightRoles << "base";
        if (!lightRoles.isEmpty())
            Add(w, "keeps a light palette (" + lightRoles.join(", ") + ")");
    }

    void button(QAbstractButton* b)
    {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QRect room;
        Qt::Alignment align = Qt::AlignLeft;
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            if (p->menu())
                room.setRight(room.right() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b));
            align = Qt::AlignHCenter;
        } else if (qobject_cast<QCheckBox*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        } else if (qobject_cast<QRadioButton*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        } else {
            return;
        }
        const QString text = QString(b->text()).remove('&');
        if (const QString whole = ShortenedFrom(text, b); !whole.isEmpty())
            ShortenedWithRoom(b, QString(whole).remove('&'), b->font(), room, align);
        else
            TextIn(b, text, b->font(), room, align);
    }

    // Every row of a choice box names a choice: each stands whole in the field when chosen, at
    // least ArrowGap pixels clear of the box's arrow, never shortened.
    void Combo(QComboBox* c)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        // The style draws the chosen row a pixel inside the field on either side.
        QRect room =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
        const QRect arrow = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
        if (arrow.isValid() && arrow.left() > room.left())
            room.setRight(std::min(room.right(), arrow.left() - 1 - ArrowGap));
        // The layouts give choice boxes 16 pixels, less than a line: their height is not measured.
        for (int i = 0; i < c->count(); ++i)
            TextIn(c, c->itemText(i), c->font(), room, Qt::AlignLeft, false, false);
    }

    void list(QAbstractItemView* v)
    {
        if (v->horizontalScrollBar()->maximum() > 0)
            Add(v, QStringLiteral("columns %1 px wider than the list: it scrolls sideways")
                       .arg(v->horizontalScrollBar()->maximum()));
        // A standard list of several columns (a file dialog's sizes, kinds and dates) shows
        // what stands in each column after the first whole.
        auto* tree = qobject_cast<QTreeView*>(v);
        if (!tree || dynamic_cast<Listbox*>(v) || tree->header()->isHidden())
            return;
        for (int c = 1; c < tree->header()->count(); ++c)
            if (!tree->isColumnHidden(c) && tree->columnWidth(c) < v->sizeHintForColumn(c))
                Add(v, QStringLiteral("column \"%1\" %2 px wide, its texts need %3")
                           .arg(tree->model()->headerData(c, Qt::Horizontal).toString())
                           .arg(tree->columnWidth(c))
                           .arg(v->sizeHintForColumn(c)));
    }

    void drawn(QWidget* w)
    {
        for (const DrawnText::Room& r : DrawnText::Of(w)) {
            TextIn(w, r.Text, r.Font, r.Rect, Qt::AlignLeft);
            if (!r.Elided())
                continue;
            HoverShowsWhole(w, r);
            // A drawn control's caption: the control could grow; a canvas's rooms are its own.
            if (qobject_cast<const ZeltControl*>(w))
                ShortenedWithRoom(w, r.Whole, r.Font, r.Rect, Qt::AlignLeft);
        }
    }

    // A text drawn shortened ends in "…", and the mouse resting on it shows the whole text.
    void HoverShowsWhole(QWidget* w, const DrawnText::Room& r)
    {
        if (!r.Text.endsWith(Ellipsis))
            Add(w, QStringLiteral("\"%1\" is shortened without \"…\"").arg(r.Text));
        const QPoint at = r.Rect.center();
        QHelpEvent hover(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &hover);
        if (!QToolTip::isVisible() || !QToolTip::text().split('\n').contains(r.Whole))
            Add(w, QStringLiteral("\"%1\" shortened, but hovering it shows \"%2\", not \"%3\"")
                       .arg(r.Text, QToolTip::isVisible() ? QToolTip::text() : QString(), r.Whole));
        QToolTip::hideText();
    }

    static bool Clickable(const QWidget* w)
    {
        if (qobject_cast<const QScrollBar*>(w) && qobject_cast<const QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
            return false; // part of its list
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
               qobject_cast<const QTabBar*>(w) || qobject_cast<const ProgramGridView*>(w) ||
               (qobject_cast<const ZeltControl*>(w) && !qobject_cast<const ZeltLabel*>(w));
    }

    // Every point of a clickable control reaches that control (or a part of it), and no part
    // of it inside the window is cut off by the edge of the panel that holds it.
    void Reachable(QWidget* c)
    {
        if (!c->isEnabled())
            return;
        const QRect part = ShownPart(c, window);
        const QPoint origin = c->mapTo(window, QPoint(0, 0));
        const QRect inWindow = c->rect() & window->rect().translated(-origin);
        if (part != inWindow && !InScrolledArea(c))
            Add(c, QStringLiteral("only %1x%2 of its %3x%4 inside the window shown")
                       .arg(part.width())
                       .arg(part.height())
                       .arg(inWindow.width())
                       .arg(inWindow.height()));
        std::set<const QWidget*> reported;
        for (int y = part.top(); y <= part.bottom(); y += 2)
            for (int x = part.left(); x <= part.right(); x += 2) {
                QWidget* hit = window->childAt(origin + QPoint(x, y));
                if (!hit || hit == c || c->isAncestorOf(hit) || hit->isAncestorOf(c) || reported.count(hit))
                    continue;
                reported.insert(hit);
                Add(c, "covered by " + Describe(hit, window));
            }
    }

    // A control in a scrolling view shows part of itself when scrolled so.
    bool InScrolledArea(const QWidget* c) const
    {
        for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
            if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
                return true;
        return false;
    }

    // The colour a list's look gives its selected row, where its look gives one, and the
    // point of the row (in the viewport) that shows it: the ground clear of the text.
    static std::optional<std::pair<QRgb, QPoint>> SelectedLook(Listbox* l, int row)
    {
        const QRect r = l->visualItemRect(l->topLevelItem(row));
        const QPoint ground(r.right() - 3, r.top() + 2);
        // The Phantom bank lists: the Phantom panel's and the write dialog's Phantom page's.
        if (WriteDialog* w = ShippedBanks().Write.Window(); w && l == Child<WritePhantomContainer>(*w, "WritePhan").BankCombo())
            return std::make_pair(QRgb(0x0080C0), ground);
        if (auto* p = qobject_cast<PhantomListView*>(l)) {
            // Banks: the whole row; programs: the number and name cells.
            if (p->ColumnCount() == 2)
                return std::make_pair(QRgb(0x0080C0), ground);
            return std::make_pair(QRgb(0x0093D9), p->CellRect(row, 0).topLeft() + QPoint(1, 1));
        }
        if (dynamic_cast<UserBankList*>(l))
            return std::make_pair(QRgb(l->DefaultRowHeight() == 20 ? 0x000000 : 0x0078D7), ground);
        return std::nullopt;
    }

    // A list's selected row (the one it reports) is drawn in the colour of its look.
    void SelectedRow(Listbox* l)
    {
        const int row = l->ListIndex();
        if (row < 0 || row >= l->ListCount())
            return;
        const auto look = SelectedLook(l, row);
        if (!look || !l->viewport()->rect().contains(look->second))
            return; // scrolled out of sight
        const QRgb got = l->viewport()->grab().toImage().pixel(look->second);
        if (std::abs(qRed(got) - qRed(look->first)) + std::abs(qGreen(got) - qGreen(look->first)) +
                std::abs(qBlue(got) - qBlue(look->first)) > 12)
            Add(l, QStringLiteral("selected row %1 drawn %2, its look gives %3")
                       .arg(row)
                       .arg(QColor(got).name(), QColor(look->first).name()));
    }

    // The views of the bank window: a panel stands whole inside the window's right edge or is
    // not shown, and no wide empty band stands right of what the view shows.
    bool wholePanels = false;
    int viewEnds = 0;
    static constexpr int WidestEmptyBand = 100;
    void PanelsWhole()
    {
        int rightmost = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || !shown(w, window))
                continue;
            const QRect r = InWindow(w, window);
            const QString kind = QString::fromLatin1(w->metaObject()->className());
            if ((kind == "PhantomPanel" || kind == "CategoryBankPanel" || kind == "LibraryPanel") &&
                r.right() > window->rect().right())
                Add(w, QStringLiteral("panel cut by the window's right edge: %1 of its %2 px wide inside")
                           .arg((r & window->rect()).width())
                           .arg(r.width()));
            if (Control(w) || qobject_cast<CategoryBox*>(w))
                rightmost = std::max(rightmost, (r & window->rect()).right() + 1);
        }
        const int end = viewEnds > 0 ? std::min(viewEnds, window->width()) : window->width();
        if (end - rightmost > WidestEmptyBand)
            faults << QStringLiteral("an empty band %1 px wide right of the view (its rightmost control ends at %2 of %3)")
                          .arg(end - rightmost)
                          .arg(rightmost)
                          .arg(window->width());
    }

    // Nothing the user reads or clicks lies over a wooden side panel: a row ends where it begins.
    void ClearOfWood()
    {
        for (const WoodPanel* wood : window->findChildren<WoodPanel*>()) {
            if (!wood->isVisible())
                continue;
            const QRect w = InWindow(wood, window);
            for (QWidget* c : window->findChildren<QWidget*>())
                if (c->isVisible() && Control(c) && !LaidOutSo(c) && InWindow(c, window).intersects(w))
                    Add(c, QStringLiteral("over the wooden side panel at x %1 to %2").arg(w.left()).arg(w.right()));
        }
    }

    // A view that scrolls sideways opens at its left edge.
    void ScrolledToStart(const QAbstractScrollArea* area)
    {
        const QScrollBar* bar = area->horizontalScrollBar();
        if (bar->value() != bar->minimum())
            Add(area, QStringLiteral("opens scrolled sideways by %1 px").arg(bar->value() - bar->minimum()));
    }

    void run()
    {
        drawn(window);
        DarkPalette(window);
        ClearOfWood();
        if (wholePanels)
            PanelsWhole();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || LaidOutSo(w))
                continue;
            if (StandardControl(w))
                DarkPalette(w);
            if (Control(w))
                Uncut(w);
            if (!shown(w, window)) {
                if (Clickable(w))
                    Reachable(w); // wholly cut off by its panel's edge?
                continue;
            }
            if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                button(b);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                Combo(c);
            if (auto* v = qobject_cast<QAbstractItemView*>(w))
                list(v);
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
                ScrolledToStart(area);
            if (auto* l = dynamic_cast<Listbox*>(w))
                SelectedRow(l);
            drawn(w);
            if (Clickable(w))
                Reachable(w);
        }
    }
};

QString Artifacts()
{
    QDir dir(qEnvironmentVariable("ZOR_BUILD_DIR"));
    dir.mkpath(QStringLiteral("artifacts/layout"));
    return dir.filePath(QStringLiteral("artifacts/layout"));
}

// The librarian panel of the open bank window.
LibraryPanel* librarian()
{
    BankWindow* bank = ShippedBanks().Bank.Window();
    return bank ? qobject_cast<LibraryPanel*>(bank->Librarian()) : nullptr;
}

EditorWindow* editor()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<EditorWindow*>(w))
            return e;
    return nullptr;
}

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}


void Menu(const char* name)
{
    EditorWindow* e = editor();
    QAction* a = e ? Child<MenuBarView>(*e, "MenuView").ActionNamed(name) : nullptr;
    ASSERT_TRUE(a) << name;
    a->trigger();
}

// The drawn button of window with this caption, pressed and released as the mouse does.
void Press(QWidget* window, const std::string& caption)
{
    for (CommandButton* b : window->findChildren<CommandButton*>())
        if (b->Caption() == caption && b->isVisible()) {
            if (b->MouseDown(5, 5))
                b->MouseUp(5, 5);
            return;
        }
    ADD_FAILURE() << "no button " << caption;
}

// Chooses the first two programs as parents, runs "Mix" and keeps three children in Top
// Offspring with the arrow, all with the mouse.
void breed(GeneticsPanel& g)
{
    QTest::mouseClick(&Child<ProgramGridView>(g, "MotherGrid"), Qt::LeftButton, {}, QPoint(40, 11));
    QTest::mouseClick(&Child<ProgramGridView>(g, "FatherGrid"), Qt::LeftButton, {}, QPoint(40, 33));
    Press(&g, "Mix");
    Settle();
    EXPECT_EQ(Child<OffspringList>(g, "Kids").ListCount(), 128);
    for (int row : {0, 5, 9}) {
        Child<OffspringList>(g, "Kids").scrollToTop();
        const QRect r = Child<OffspringList>(g, "Kids").visualRect(Child<OffspringList>(g, "Kids").model()->index(row, 1));
        QTest::mouseClick(Child<OffspringList>(g, "Kids").viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseClick(&Child<ArrowButton>(g, "ToTopArrow"), Qt::LeftButton, {}, Child<ArrowButton>(g, "ToTopArrow").rect().center());
    }
    Settle();
    EXPECT_EQ(Child<OffspringList>(g, "TopList").ListCount(), 3);
}

struct WindowCase {
    const char* name;
    // Opens the window and gives it; a modal one is not given (its loop runs inside open).
    std::function<QWidget*()> open;
    std::vector<QString> asLaidOut = {};
    bool modal = false;
    // The width the window is given once open (0: its own), its views then measured whole.
    int width = 0;
    // Where the view's arrangement ends whatever the window's width (0: at the window's edge).
    int viewEnds = 0;
    // What the user does next in the measured window, and what it must then show.
    std::function<void(QWidget*)> then = {};
};

// The bank window's tool bar.
BankWindowToolBar* BankToolBar()
{
    return ShippedBanks().Bank.Window() ? dynamic_cast<BankWindowToolBar*>(ShippedBanks().Bank.Window()->ToolBarC()) : nullptr;
}

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The program panel of the main window (not the miniature of the sequencer view): the widest
// shown, at whatever scale the window draws it.
FrontPanel* programPanel()
{
    FrontPanel* widest = nullptr;
    for (FrontPanel* p : editor()->findChildren<FrontPanel*>())
        if (p->isVisible() && (!widest || p->width() > widest->width()))
            widest = p;
    return widest;
}

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// The message box the shipped start-up shows (the fixture records messages instead).
std::function<void(const std::string&)> shippedMessage;
// The yes/no question the shipped start-up asks (the fixture answers for it instead).
std::function<bool(const std::string&)> shippedQuestion;
// The file dialog the shipped start-up shows (the fixture answers for it instead).
TestFileDialogs::Answer shippedFileDialog;
// The wiring the start-up made, which owns the windows made for it.
EditorWiring* shippedWiring = nullptr;
// A drawn button's command, as the shipped windows dispatch it.
void Command(int code) { shippedWiring->Windows().Command(0, code, 0, 0); }

// The lists as a user has them: the user banks (the factory banks the start-up loads), their
// 512 programs in the library and as Phantom banks.
void FillLists()
{
    EditSession& session = TestSession();
    ProgramLibrary* lib = &TestApp().Library();
    PhantomCollection* phantom = &TestApp().PhantomStore();
    for (int bank = 0; bank < 4; ++bank) {
        Bytes all;
        for (int p = 0; p < 128; ++p) {
            if (!session.Slot(bank, p) || !session.Slot(bank, p)->Data()) {
                session.SetSlot(bank, p, std::make_shared<Program>());
                session.Slot(bank, p)->SetData(ProgramFixtures::SampleData(unsigned(bank * 128 + p + 1), "Moonstep " + std::to_string(p), p % 32));
            }
            const Program& program = *session.Slot(bank, p);
            Bytes record = *program.Data();
            lib->AddItem(record, program.Cat() >= 0 && program.Cat() < ProgramLibrary::CatCount ? program.Cat() : 0);
            all.insert(all.end(), program.Data()->begin(), program.Data()->end());
        }
        phantom->AddBank(all, "Rerez a4 Bank " + std::string(1, char('A' + bank)));
    }
}

// Chooses the item of the Phantom view's menu bar that opens a file dialog: the shipped dialog
// shows.
QWidget* PhantomFileDialog(const char* item)
{
    Menu("m_File_PhantomBanks");
    TestDialogs().answer = shippedFileDialog;
    MenuBarView* bar = ShippedBankPanels().MenuBar(2);
    QAction* action = bar ? bar->ActionNamed(item) : nullptr;
    EXPECT_TRUE(action) << item;
    if (action)
        action->trigger();
    return nullptr;
}

// A category no program of the user banks carries: the last one, its programs moved to the first.
int EmptyCategory()
{
    constexpr int empty = ProgramLibrary::CatCount - 1;
    EditSession& session = TestSession();
    for (int bank = 0; bank <= ProgramReceive::BankCount(session.Profile()); ++bank)
        for (int p = 0; p < 128; ++p)
            if (const auto& program = session.Slot(bank, p); program && program->Data() && program->Cat() == empty)
                program->SetCat(0);
    return empty;
}

const WindowCase Windows[] = {
    {"main-window", [] { return static_cast<QWidget*>(editor()); }},
    // The program panel beside the sequencer is a miniature, its captions scaled past reading.
    {"main-window-sequencer",
     [] {
         Command(EditorCommand::SequencerView);
         return static_cast<QWidget*>(editor());
     },
     {"FrontPanel"}},
    {"global-settings",
     [] {
         Menu("MIDIGlobalSettings");
         return static_cast<QWidget*>(GlobalsWindow::Live(ShippedTools().Globals));
     }},
    {"sequencer-functions",
     [] {
         Command(EditorCommand::SeqFunTrack1);
         return static_cast<QWidget*>(ShippedTools().SeqFun.Window());
     }},
    {"step-editor",
     [] {
         Command(EditorCommand::EditTrack1);
         return static_cast<QWidget*>(ShippedTools().SeqEdit.Window());
     }},
    // With children bred and a few kept, as the user gets them: both lists are measured full.
    {"genetics",
     [] {
         Command(EditorCommand::Genetics);
         Settle();
         GeneratorsWindow* window = ShippedTools().Generators.Window();
         if (window)
             breed(*window->SndMut());
         return static_cast<QWidget*>(window);
     }},
    {"morpher",
     [] {
         Command(EditorCommand::Morpher);
         return static_cast<QWidget*>(ShippedTools().Generators.Window());
     }},
    // Opened from the genetics view scrolled to its right end, in a window narrower than its
    // views (as a small screen gives it).
    {"morpher-after-genetics-scrolled",
     [] {
         Command(EditorCommand::Genetics);
         Settle();
         GeneratorsWindow* window = ShippedTools().Generators.Window();
         if (!window)
             return static_cast<QWidget*>(nullptr);
         window->resize(std::min(window->width(), 1000), window->height());
         Settle();
         for (QScrollArea* area : window->findChildren<QScrollArea*>())
             area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
         Command(EditorCommand::Morpher);
         return static_cast<QWidget*>(window);
     }},
    {"add-to-library",
     [] {
         Command(EditorCommand::Genetics);
         Settle();
         if (ShippedTools().Generators.Window())
             Press(ShippedTools().Generators.Window(), "Add to Lib");
         return static_cast<QWidget*>(ShippedTools().AddTo.Window());
     }},
    {"xy-pad",
     [] {
         Command(EditorCommand::XYPad);
         return static_cast<QWidget*>(shippedWiring->XYPad().Window());
     }},
    {"preferences",
     [] {
         Menu("FilePreferences");
         return static_cast<QWidget*>(ShippedTools().Preferences.Window());
     }},
    {"about",
     [] {
         Menu("AppleAbout");
         return static_cast<QWidget*>(ShippedTools().AboutBox.Window());
     }},
    {"bank-window-banks",
     [] {
         Menu("m_File_ProgramBanks");
         return static_cast<QWidget*>(ShippedBanks().Bank.Window());
     }},
    // With a category of the library chosen, so its list shows programs.
    {"bank-window-librarian",
     [] {
         Menu("m_File_ProgramLibrary");
         Click(&Child<CategoryBox>(*librarian(), "CatBox", 1));
         return static_cast<QWidget*>(ShippedBanks().Bank.Window());
     }},
    // The Phantom panel beside the bank lists (reached from the bank view), beside the library
    // (from the librarian view) and alone (asked for again while it shows).
    {"bank-window-phantom",
     [] {
         Menu("m_File_PhantomBanks");
         return static_cast<QWidget*>(ShippedBanks().Bank.Window());
     }},
    {"bank-window-phantom-from-librarian",
     [] {
         Menu("m_File_ProgramLibrary");
         Click(&Child<CategoryBox>(*librarian(), "CatBox", 1));
         Menu("m_File_PhantomBanks");
         return static_cast<QWidget*>(ShippedBanks().Bank.Window());
     }},
    {"bank-window-phantom-alone",
     [] {
         Menu("m_File_PhantomBanks");
         Menu("m_File_PhantomBanks");
         return static_cast<QWidget*>(ShippedBanks().Bank.Window());
     }},
    // Then a category no program carries, before and after a bank fills the list: the list
    // looks as it did before the click, not like a black box.
    {"bank-window-category",
     [] {
         Menu("m_File_ProgramBanks");
         Click(&Child<ToolBarButtonView>(*BankToolBar(), "BUT_CAT"));
         return static_cast<QWidget*>(ShippedBanks().Bank.Window());
     },
     {},
     false,
     0,
     0,
     [](QWidget* window) {
         auto* panel = window->findChild<CategoryBankPanel*>();
         ASSERT_TRUE(panel);
         const int empty = EmptyCategory();
         BankSlotList* list = panel->PrCat();
         const QRect area(list->mapTo(window, QPoint(0, 0)), list->size());
         const QImage before = window->grab(area).toImage();
         for (const bool filledFirst : {false, true}) {
             if (filledFirst) {
                 Click(panel->ButB(0));
                 Settle();
                 ASSERT_EQ(list->ListCount(), 128);
             }
             Click(panel->ButC(empty));
             Settle();
             ASSERT_EQ(list->ListCount(), 0);
             const QImage after = window->grab(area).toImage();
             int differing = 0;
             for (int y = 0; y < before.height(); ++y)
                 for (int x = 0; x < before.width(); ++x)
                     differing += before.pixel(x, y) != after.pixel(x, y);
             EXPECT_EQ(differing, 0) << "the empty category's list" << (filledFirst ? ", after a bank" : "") << " differs in "
                                     << differing << " of " << before.width() * before.height() << " pixels";
         }
     }},
    {"program-search",
     [] {
         Menu("m_File_ProgramBanks");
         Click(&Child<ToolBarButtonView>(*BankToolBar(), "BUT_SEARCH"));
         return static_cast<QWidget*>(ShippedBanks().Search.Window());
     }},
    {"bank-receive",
     [] {
         Menu("m_File_ProgramLibrary");
         Click(&Child<ToolBarButtonView>(*librarian(), "ButRecv"));
         return static_cast<QWidget*>(ShippedBanks().Receive.Window());
     }},
    {"bank-transmit",
     [] {
         Menu("m_File_ProgramLibrary");
         TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
         Click(&Child<ToolBarButtonView>(*librarian(), "ButTrans"));
         return static_cast<QWidget*>(ShippedBanks().Transmit.Window());
     }},
    // Writing programs into the bank goes through the write spool's window.
    {"write-spool",
     [] {
         Menu("m_File_ProgramLibrary");
         auto* list = dynamic_cast<LibrarianBankList*>(librarian()->PrgGrid());
         for (int row : {0, 1, 2})
             list->SetSelected(row, true);
         list->ExeInitializeInBank();
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    {"write-program",
     [] {
         // What the edit buffer's reply to WRITE opens, on its bank page (it opens on the page
         // last shown).
         emit TestSession().BankViews().ShowWriteWindow();
         Click(&Child<QPushButton>(*ShippedBanks().Write.Window(), "BanksButton"));
         return static_cast<QWidget*>(ShippedBanks().Write.Window());
     }},
    {"write-program-phantom",
     [] {
         emit TestSession().BankViews().ShowWriteWindow();
         Click(&Child<QPushButton>(*ShippedBanks().Write.Window(), "PhantomButton"));
         return static_cast<QWidget*>(ShippedBanks().Write.Window());
     }},
    {"rename-program",
     [] {
         Click(programPanel()->CurSndT());
         return static_cast<QWidget*>(ShippedTools().Rename.Window());
     }},
    // A contextual click on a section of the panel shows that section in a window of its own,
    // cut at the section's edges.
    {"section-window",
     [] {
         QTest::mouseClick(programPanel(), Qt::RightButton, {}, QPoint(300, 100));
         return static_cast<QWidget*>(shippedWiring->Windows().SectionPopupMade());
     },
     {"FrontPanel"}},
    {"note-picker",
     [] {
         const InstrumentModel::Layout* m = TestSession().Instrument().Paths();
         const float s = programPanel()->ScaleWN();
         const ParameterControl::Place at = TestSession().Control(m->NoteControl)->At(s);
         QTest::mouseClick(programPanel(), Qt::LeftButton, {}, QPoint(at.Left + int(20 * s), at.Top + int(8 * s)));
         return static_cast<QWidget*>(ShippedTools().NotePicker.Window());
     }},
    {"os-update",
     [] {
         Menu("HelpRizured08OSUpdate");
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    // The question a bank receive asks when the bank came incomplete.
    {"question",
     [] {
         MessageBoxes::MOKBox(TestSession().MidiHost(), "Data not received or received incomplete - request again?");
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    {"snapshots",
     [] {
         Menu("SnapShotViewSnapShots");
         return static_cast<QWidget*>(ShippedTools().Snapshots.Window());
     }},
    {"sequence-templates",
     [] {
         Command(EditorCommand::SeqTemplates);
         return static_cast<QWidget*>(ShippedTools().SeqTemplates.Window());
     }},
    {"piano",
     [] {
         Command(EditorCommand::Piano);
         return static_cast<QWidget*>(ShippedTools().Piano.Window());
     }},
    {"midi-setup",
     [] {
         Menu("meuMIDISet");
         return static_cast<QWidget*>(ShippedSetupScreen().Window());
     }},
    // A track's own window, as a click on its name in the sequencer panel opens it.
    {"track-window",
     [] {
         Command(EditorCommand::SequencerView);
         emit TestSession().EditorEvents().ShowTrackPopup(2);
         return static_cast<QWidget*>(shippedWiring->Windows().TrackPopupMade());
     }},
    {"traffic-log",
     [] {
         TestLink().TrafficLog();
         return static_cast<QWidget*>(ShippedLogScreen().Window());
     }},
    {"message",
     [] {
         shippedMessage("The Phantom bank is missing programs A:001 ... A:004. Nothing was sent.");
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    // The questions of the bank transmit, the library's import and the Phantom banks.
    {"question-yes-no",
     [] {
         shippedQuestion("Send to Rerez a4 Bank A?");
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    {"question-library",
     [] {
         TestApp().Library().Dialogs().AskYesNoCancel("Sort bank programs into corresponding library categories?");
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    {"question-phantom",
     [] {
         TestApp().PhantomStore().Services().Ask("Save Current Collection?", true);
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    // The file dialog, with the file type of the longest name.
    {"file-dialog",
     [] {
         shippedFileDialog(false, "Load Virir Programs", FileTypes::VirirProgramsML(), "");
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
    // The Phantom view's file dialogs, from its File menu.
    {"phantom-save-collection", [] { return PhantomFileDialog("ph_FileSaveBankCollectionFile"); }, {}, true},
    {"phantom-load-collection", [] { return PhantomFileDialog("ph_FileLoadBankCollectionFile"); }, {}, true},
    {"phantom-load-banks", [] { return PhantomFileDialog("ph_FileLoadBankFrom"); }, {}, true},
    // What the OS update opens once a file is chosen.
    {"os-update-send",
     [] {
         TestSession().Setup().OsUpdateData = {0xF0, 0x7D, 0x01, 0xF7};
         OSUpdateSendWindow::ShowModal(TestSession());
         return static_cast<QWidget*>(nullptr);
     },
     {},
     true},
};

// The editor as the program starts it, on temporary folders and a MIDI loopback.
class ShippedEditorWindows : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    QPointer<QWidget> splash;

    void SetUp() override
    {
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        rig = std::make_unique<miditest::LoopbackRig>();
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
        splash = StartWiredEditor();
        shippedWiring = &CurrentWiring();
        ASSERT_TRUE(splash);
        TestHost().to = TestHost().program; // the shipped question box
        UserQuestions* shipped = ShippedQuestions();
        ASSERT_TRUE(shipped);
        shippedMessage = [this](const std::string& t) { shippedWiring->Messages().Add(t); };
        shippedQuestion = [shipped](const std::string& t) { return shipped->AskYesNo(t); };
        ASSERT_TRUE(TestDialogs().program);
        shippedFileDialog = [](bool save, const std::string& title, const FileType* filter, const std::string& name) {
            return TestDialogs().program->Choose(save, title, filter, name);
        };
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return false; };
        TestDialogs().answer = [](bool, const std::string&, const FileType*, const std::string&) {
            return std::optional<std::string>();
        };
        auto* intro = qobject_cast<SplashWindow*>(splash.data());
        ASSERT_TRUE(intro);
        for (int i = 0; i < 6; ++i)
            intro->Tick();
        Settle();
        ASSERT_TRUE(editor());
        FillLists();
    }
    void TearDown() override
    {
        while (QWidget* modal = QApplication::activeModalWidget())
            delete modal;
        delete ShippedTools().AddTo.Window();
        delete ShippedTools().Generators.Window();
        if (MousePad* pad = shippedWiring ? shippedWiring->XYPad().Window() : nullptr)
            pad->hide(); // it goes with the wiring
        delete GlobalsWindow::Live(ShippedTools().Globals);
        if (SequencerFunctionsView* f = ShippedTools().SeqFun.Window())
            f->close();
        if (SeqEditView* e = ShippedTools().SeqEdit.Window())
            e->close();
        delete ShippedTools().Preferences.Window();
        delete ShippedTools().AboutBox.Window();
        delete ShippedBanks().Bank.Window();
        ShippedTools().Snapshots.Delete();
        ShippedTools().SeqTemplates.Delete();
        delete ShippedTools().Piano.Window();
        delete ShippedSetupScreen().Window();
        delete ShippedBanks().Search.Window();
        delete ShippedBanks().Receive.Window();
        delete ShippedBanks().Transmit.Window();
        delete ShippedBanks().Write.Window();
        delete ShippedTools().Rename.Window();
        if (auto* pop = shippedWiring ? shippedWiring->Windows().TrackPopupMade() : nullptr)
            pop->hide();
        TestLink().CloseTrafficLog();
        if (auto* pop = shippedWiring ? shippedWiring->Windows().SectionPopupMade() : nullptr)
            pop->hide();
        if (NotePickerWindow* picker = ShippedTools().NotePicker.Window())
            picker->hide();
        delete splash.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestDialogs().answer = nullptr;
        shippedMessage = nullptr;
        shippedQuestion = nullptr;
        shippedFileDialog = nullptr;
        shippedWiring = nullptr;
        rig.reset();
        AppFiles::TearDown();
    }
};

class ShippedWindows : public ShippedEditorWindows, public ::testing::WithParamInterface<WindowCase> {};

struct MenuSeen {
    QStringList items;
    int separators = 0;
    bool seen = false;
};

// Reads the next pop-up menu that opens, then dismisses it.
void ReadNextMenu(MenuSeen& seen, int triesLeft = 500)
{
    QTimer::singleShot(10, [&seen, triesLeft] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                ReadNextMenu(seen, triesLeft - 1);
            return;
        }
        seen.seen = true;
        for (QAction* a : menu->actions())
            a->isSeparator() ? void(++seen.separators) : seen.items.push_back(a->text());
        menu->close();
    });
}
}

namespace {
// The part of the screen windows may take.
QRect ScreenRoom()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window carries a title of its own: the window system shows the program's file name in
// place of an empty one.
void Titled(const WindowCase& c, const QWidget* window)
{
    EXPECT_FALSE(window->windowTitle().trimmed().isEmpty()) << c.name << " has no title";
    for (const QString& fileName : {QStringLiteral("virir_editor"), QCoreApplication::applicationName()})
        EXPECT_NE(window->windowTitle(), fileName) << c.name << " is titled with the program's file name";
}

// The window opened whole within the screen, its frame too.
void OnScreen(const WindowCase& c, const QWidget* window)
{
    const QRect room = ScreenRoom();
    EXPECT_TRUE(room.contains(window->frameGeometry()))
        << c.name << " at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " does not fit the screen's "
        << room.width() << "x" << room.height();
}

void Measure(const WindowCase& c, QWidget* window)
{
    ASSERT_TRUE(window) << c.name << " did not open";
    Titled(c, window);
    OnScreen(c, window);
    if (c.width > 0)
        window->resize(c.width, window->height());
    Settle();
    ASSERT_TRUE(window->isVisible()) << c.name;
    EXPECT_TRUE(window->grab().save(Artifacts() + "/" + c.name + ".png"));
    Checker check{window, c.asLaidOut, {}, {}};
    check.wholePanels = c.width > 0;
    check.viewEnds = c.viewEnds;
    check.run();
    EXPECT_TRUE(check.faults.isEmpty()) << c.name << ":\n  " << check.faults.join("\n  ").toStdString();
    if (c.then)
        c.then(window);
}

// Looks at the next modal window once its loop runs (done tells it was seen), then ends it.
void OnNextModal(const std::function<void(QDialog*)>& look, bool& done, int triesLeft = 300)
{
    QTimer::singleShot(10, [look, &done, triesLeft] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                OnNextModal(look, done, triesLeft - 1);
            return;
        }
        look(dialog);
        done = true;
        dialog->done(QDialog::Rejected);
    });
}

// Opens the case's window and looks at it; a modal one while its loop runs.
void OpenAndLook(const WindowCase& c, const std::function<void(QWidget*)>& look)
{
    if (!c.modal) {
        look(c.open());
        return;
    }
    bool seen = false;
    OnNextModal(look, seen);
    c.open();
    EXPECT_TRUE(seen) << c.name << " did not open";
}

std::string CaseName(const ::testing::TestParamInfo<WindowCase>& info)
{
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
}
}

TEST_P(ShippedWindows, TextsFitAndControlsCanBeClicked)
{
    const WindowCase& c = GetParam();
    if (c.width > ScreenRoom().width())
        GTEST_SKIP() << "wider than this screen";
    OpenAndLook(c, [&c](QWidget* window) { Measure(c, window); });
}

// Every window; the bank window's views at each width from which they must stand whole, the
// main window also at the small screen's width.
std::vector<WindowCase> EveryWindowCase()
{
    static std::deque<std::string> names;
    std::vector<WindowCase> cases;
    for (const WindowCase& c : Windows) {
        const bool bank = QString::fromLatin1(c.name).startsWith("bank-window");
        const bool main = QString::fromLatin1(c.name).startsWith("main-window");
        if (!bank)
            cases.push_back(c);
        if (!bank && !main)
            continue;
        // The main window also at the small screen's width, whatever screen the run has.
        for (int width : bank ? std::vector<int>{1024, 1280, 1600} : std::vector<int>{1024}) {
            WindowCase wide = c;
            wide.name = names.emplace_back(std::string(c.name) + "-" + std::to_string(width)).c_str();
            wide.width = width;
            // The library beside the Phantom panel keeps its place: the panel ends at 983.
            if (QString::fromLatin1(c.name) == "bank-window-phantom-from-librarian")
                wide.viewEnds = 983;
            // The Phantom panel alone keeps its lists 379 wide: it ends at 392.
            if (QString::fromLatin1(c.name) == "bank-window-phantom-alone")
                wide.viewEnds = 392;
            cases.push_back(wide);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ShippedWindows, ::testing::ValuesIn(EveryWindowCase()), CaseName);

// Every window's title and the texts of its labels, buttons, choices, menus and drawn controls
// are those written for it: a text changed by a rename or by hand fails, naming its widget.
class ShippedWindowTexts : public ShippedEditorWindows, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ShippedWindowTexts, ReadAsWritten)
{
    const WindowCase& c = GetParam();
    OpenAndLook(c, [&c](QWidget* window) {
        ASSERT_TRUE(window) << c.name << " did not open";
        Settle();
        const std::vector<WindowTexts::Shown> shown = WindowTexts::Of(window);
        const std::vector<WindowTexts::Shown>* written = WrittenTexts::Of(c.name);
        ASSERT_TRUE(written) << c.name << " has no texts as written; it shows:\n" << WindowTexts::AsTable(shown).toStdString();
        const QStringList faults = WindowTexts::Differences(shown, *written, window);
        EXPECT_TRUE(faults.isEmpty()) << c.name << ":\n  " << faults.join("\n  ").toStdString() << "\nIt shows:\n"
                                      << WindowTexts::AsTable(shown).toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(WindowTexts, ShippedWindowTexts, ::testing::ValuesIn(Windows), CaseName);

// Until a category or a bank is chosen, the category view's list looks like an empty bank list
// (the bank lists' frame, the ground of their rows), not like a black box under a lone "-";
// once filled, it lists the programs and says what they are.
TEST_F(ShippedEditorWindows, TheCategoryListLooksLikeAnEmptyBankListUntilFilled)
{
    Menu("m_File_ProgramBanks");
    Click(&Child<ToolBarButtonView>(*BankToolBar(), "BUT_CAT"));
    Settle();
    auto* panel = ShippedBanks().Bank.Window()->findChild<CategoryBankPanel*>();
    UserBankList* bankList = nullptr;
    for (QWidget* w : ShippedBanks().Bank.Window()->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<UserBankList*>(w); l && l->isVisible() && !bankList)
            bankList = l;
    ASSERT_TRUE(panel && bankList);
    BankSlotList* list = panel->PrCat();
    ASSERT_EQ(list->ListCount(), 0);
    ASSERT_EQ(list->DefaultRowHeight(), bankList->DefaultRowHeight());
    EXPECT_TRUE(Child<QLabel>(*panel, "Stat").text().trimmed().isEmpty()) << Child<QLabel>(*panel, "Stat").text().toStdString();
    EXPECT_EQ(list->frameShape(), bankList->frameShape());
    // A band of a row where no text stands (between the name's line and the category's).
    auto band = [](Listbox* l) {
        const QImage image = l->viewport()->grab().toImage();
        const int row = l->DefaultRowHeight();
        return image.copy(QRect(0, row * 2 / 5, std::min(image.width(), 200), row / 5));
    };
    auto mean = [](const QImage& image) {
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                r += qRed(c), g += qGreen(c), b += qBlue(c);
            }
        const double n = std::max(1, image.width() * image.height());
        return QColor(int(r / n), int(g / n), int(b / n));
    };
    const QColor empty = mean(band(list)), rows = mean(band(bankList));
    EXPECT_GT(empty.value(), 12) << "the empty list is black";
    EXPECT_LE(std::abs(empty.red() - rows.red()) + std::abs(empty.green() - rows.green()) + std::abs(empty.blue() - rows.blue()), 12)
        << "empty list " << empty.name().toStdString() << ", a bank list's rows " << rows.name().toStdString();

    Click(panel->ButB(0));
    Settle();
    EXPECT_EQ(list->ListCount(), 128);
    EXPECT_FALSE(Child<QLabel>(*panel, "Stat").text().trimmed().isEmpty());
}

// Made smaller by the user (or opened on a small screen), the main window draws its panel
// scaled with every caption whole.
TEST_F(ShippedEditorWindows, MainWindowMadeSmallerKeepsItsTextsWhole)
{
    for (int width : {1100, 1000}) {
        editor()->resize(width, editor()->height());
        Settle();
        Checker check{editor(), {}, {}, {}};
        check.run();
        EXPECT_TRUE(check.faults.isEmpty()) << width << " px:\n  " << check.faults.join("\n  ").toStdString();
    }
}

// The status line shows its longest text whole in both views, at the size the window opens at
// and at 1024 px: beside the tool bar where the row has room, else where it stays in sight; under
// no tool bar button, side panel or program panel.
TEST_F(ShippedEditorWindows, TheStatusLineShowsInBothViewsAtEverySize)
{
    const int opened = editor()->width();
    for (const int width : {opened, 1024})
        for (const int view : {EditorCommand::SequencerView, EditorCommand::ProgramView}) {
            editor()->resize(width, editor()->height());
            Command(view);
            ZeltLabel* status = editor()->StatLab();
            status->Caption("Rec. NRPN Index: 116 Val: 127");
            Settle();
            const bool sequencer = view == EditorCommand::SequencerView;
            const std::string where = std::to_string(editor()->width()) + " px, " + (sequencer ? "sequencer" : "program") + " view";
            const QRect line = status->geometry();
            ASSERT_TRUE(status->isVisible()) << where;
            EXPECT_TRUE(status->parentWidget()->rect().contains(line)) << where;
            // Drawn whole: the texts the window draws fit their rooms (the sequencer view's
            // program panel is a miniature on purpose).
            Checker check{editor(), sequencer ? std::vector<QString>{"FrontPanel"} : std::vector<QString>{}, {}, {}};
            check.run();
            EXPECT_TRUE(check.faults.isEmpty()) << where << ":\n  " << check.faults.join("\n  ").toStdString();
            const auto texts = DrawnText::Of(status);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawnText::Room& r) { return r.Text.startsWith("Rec. NRPN"); }))
                << where << ": the status is not drawn";
            // In sight: nothing the window shows lies over it.
            for (const QWidget* other : status->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const bool above = status->parentWidget()->children().indexOf(other) > status->parentWidget()->children().indexOf(status);
                if (other != status && other->isVisible() && above && other->geometry().intersects(line))
                    ADD_FAILURE() << where << ": under " << other->metaObject()->className();
            }
        }
}

// The preferences' rows keep like margins inside the tab pane on the left (the labels) and on
// the right (the menus), and OK ends under the menus.
TEST_F(ShippedEditorWindows, PreferencesRowsKeepLikeMarginsAndOkEndsUnderTheMenus)
{
    Menu("FilePreferences");
    Settle();
    PrefWin* w = ShippedTools().Preferences.Window();
    ASSERT_TRUE(w);
    const QRect pane = w->findChild<QTabWidget*>()->geometry();
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const int left = label->x() - pane.left();
        for (int i : {0, 1}) {
            const QRect menu = Child<QComboBox>(*w, "Choice", i).geometry();
            if (std::abs(menu.center().y() - label->geometry().center().y()) > 4)
                continue;
            EXPECT_LE(std::abs((pane.right() - menu.right()) - left), 2)
                << label->text().toStdString() << ": " << left << " px from the pane on the left, its menu "
                << pane.right() - menu.right() << " on the right";
            EXPECT_GE(menu.left() - (label->x() + TextFit::NeededWidth(label)), 8) << label->text().toStdString();
            EXPECT_EQ(Child<QPushButton>(*w, "OkButton").geometry().right(), menu.right());
        }
    }
}

// The drawn buttons of the genetics and morpher views keep a centred caption clear of their
// edges ("Bank U1" to "Bank U4" in their narrow buttons).
TEST_F(ShippedEditorWindows, GeneratorButtonCaptionsStandClearOfTheirEdges)
{
    for (int view : {EditorCommand::Genetics, EditorCommand::Morpher}) {
        Command(view);
        Settle();
        GeneratorsWindow* window = ShippedTools().Generators.Window();
        ASSERT_TRUE(window);
        int measured = 0;
        for (CommandButton* b : window->findChildren<CommandButton*>()) {
            if (!b->isVisible() || b->Justific() == 0)
                continue;
            b->grab(); // painted now, its caption noted
            for (const DrawnText::Room& r : DrawnText::Of(b)) {
                ++measured;
                const int clear = (b->width() - QFontMetrics(r.Font).horizontalAdvance(r.Text)) / 2;
                EXPECT_GE(clear, 3) << "\"" << r.Text.toStdString() << "\" " << clear << " px from the edges of its "
                                    << b->width() << " px button";
            }
        }
        EXPECT_GT(measured, 8);
    }
}

// Every value of every menu on the program panel, at the panel's own scale and the one it is
// shown at: the value stands whole inside the menu's box, at least ArrowGap pixels clear of
// its arrow (the box picture's last 14 pixels). Read from the pixels: the columns where the
// menu drawn with the value differs from the menu drawn without one are the value's.
TEST_F(ShippedEditorWindows, MenuValuesOnThePanelsStandWholeClearOfTheirArrows)
{
    ASSERT_TRUE(programPanel());
    std::set<float> scales = {1.0f, programPanel()->ScaleWN()};
    QStringList faults;
    ControlPaintCache paint;
    int menus = 0;
    for (const auto& control : TestSession().Controls()) {
        if (!control || control->ControlType() != ParameterControl::TypeList || control->UnscaledWidth() <= 0)
            continue;
        ++menus;
        for (float scale : scales) {
            ParameterControlView probe(TestSession(), paint, std::make_shared<ParameterControl>(*control));
            probe.ScaleMe(scale); // a picture of its own
            const int arrowLeft = int((probe.Value().UnscaledWidth() - 14) * scale);
            const QRect box(0, 0, probe.Width(), std::min(probe.Height(), int(18 * scale)));
            auto drawn = [&probe, &box](int value, const std::string& text) {
                probe.Value().ValueChanging(value, text);
                ParameterControlPaint::PaintCnt(probe);
                return ParameterControlPaint::Image(probe).copy(box);
            };
            for (int v = probe.Value().Min(); v <= probe.Value().Max(); ++v) {
                const std::string text = ValueCaptions::ValueText(TestSession().Profile(), probe.Value().CaptionKind(), v);
                if (QString::fromStdString(text).trimmed().isEmpty())
                    continue;
                const QImage without = drawn(v, ""), with = drawn(v, text);
                int first = box.width(), last = -1;
                for (int y = 0; y < box.height(); ++y)
                    for (int x = 0; x < box.width(); ++x)
                        if (without.pixel(x, y) != with.pixel(x, y)) {
                            first = std::min(first, x);
                            last = std::max(last, x);
                        }
                const QString where = QStringLiteral("%1 (%2) at scale %3: \"%4\"")
                                          .arg(QString::fromStdString(probe.Value().Caption()))
                                          .arg(probe.Value().Index())
                                          .arg(scale)
                                          .arg(QString::fromStdString(text));
                if (last < 0)
                    faults << where + " not drawn";
                else if (first < 1 || arrowLeft - 1 - last < ArrowGap)
                    faults << where + QStringLiteral(" spans x %1 to %2, %3 px from the arrow at %4")
                                          .arg(first)
                                          .arg(last)
                                          .arg(arrowLeft - 1 - last)
                                          .arg(arrowLeft);
            }
        }
    }
    EXPECT_GT(menus, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " values:\n  " << faults.mid(0, 40).join("\n  ").toStdString();
}

// The splash as the start-up makes its first window.
TEST_F(ShippedEditorWindows, SplashTextsFit)
{
    const WindowCase c{"splash", [] {
                           shippedWiring = &CurrentWiring();
                           return AppView::FirstWindow(*shippedWiring);
                       }};
    std::unique_ptr<QWidget> intro(c.open());
    intro->show();
    Measure(c, intro.get());
}

// Over the splash picture (the splash and the About window) no text runs into the wooden strip
// at the picture's right.
TEST_F(ShippedEditorWindows, TextsOverTheSplashPictureEndBeforeItsWoodenStrip)
{
    // The start-up's wiring: its main window carries the menu.
    EditorWiring& wiring = CurrentWiring();
    shippedWiring = &wiring;
    std::unique_ptr<QWidget> intro(AppView::FirstWindow(wiring));
    wiring.Windows().Main();
    intro->show();
    Menu("AppleAbout");
    Settle();
    ASSERT_TRUE(ShippedTools().AboutBox.Window());
    for (QWidget* w : {intro.get(), static_cast<QWidget*>(ShippedTools().AboutBox.Window())}) {
        w->grab();
        const std::vector<DrawnText::Room> rooms = DrawnText::Of(w);
        EXPECT_GE(rooms.size(), 3u) << w->metaObject()->className();
        for (const DrawnText::Room& r : rooms)
            EXPECT_LE(r.Rect.left() + QFontMetrics(r.Font).horizontalAdvance(r.Text), SplashArt::RightStrip)
                << w->metaObject()->className() << ": " << r.Text.toStdString();
    }
}

// The bank receive's progress shows as a bar: the part done in the highlight colour across a
// ground that stands apart from the window, the rest in that ground.
TEST_F(ShippedEditorWindows, ProgressShowsAsABar)
{
    Menu("m_File_ProgramLibrary");
    Click(&Child<ToolBarButtonView>(*librarian(), "ButRecv"));
    BankReceiveWindow* w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(w);
    Settle();
    auto* bar = w->findChild<QProgressBar*>();
    ASSERT_TRUE(bar);
    bar->setValue(bar->maximum() / 2);
    // As the window shows it, with whatever stands over the bar.
    const QImage picture = w->grab().toImage().copy(QRect(bar->mapTo(w, QPoint(0, 0)), bar->size()));
    picture.save(Artifacts() + "/progress-bar.png");
    const QPalette& p = bar->palette();
    auto near = [](QRgb a, const QColor& b) {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue()) < 60;
    };
    auto share = [&](int from, int to, const QColor& colour) {
        int hits = 0, all = 0;
        for (int y = 4; y < picture.height() - 4; ++y)
            for (int x = from; x < to; ++x, ++all)
                hits += near(picture.pixel(x, y), colour);
        return double(hits) / all;
    };
    const int w2 = picture.width() / 2;
    EXPECT_GT(share(6, w2 - 6, p.color(QPalette::Highlight)), 0.8);
    EXPECT_LT(share(w2 + 6, picture.width() - 6, p.color(QPalette::Highlight)), 0.05);
    const QColor window = w->palette().color(QPalette::Window);
    EXPECT_LT(share(w2 + 6, picture.width() - 6, window), 0.05) << "the empty part looks like the window";
    EXPECT_LT(p.color(QPalette::Window).lightness(), 128);
}

TEST_F(ShippedEditorWindows, DashInAMenuIsASeparator)
{
    // A bank list's row menu (two separators) and the snapshot window's File menu (one).
    MenuSeen row;
    ReadNextMenu(row);
    struct NoBuffer final : BankModuleServices {
        void ProgramListMenu(int, int, int) override {}
        std::string CopyRangeString(bool) override { return {}; }
    } services;
    BankLists::ProgBankMenu(TestSession(), services, "Lead", 0, 5);
    ASSERT_TRUE(row.seen);
    EXPECT_EQ(row.separators, 2);
    EXPECT_FALSE(row.items.contains("-")) << row.items.join(" | ").toStdString();
    EXPECT_TRUE(row.items.contains("Copy Lead"));

    Menu("SnapShotViewSnapShots");
    Settle();
    ASSERT_TRUE(ShippedTools().Snapshots.Window());
    QPushButton* file = nullptr;
    for (QPushButton* b : ShippedTools().Snapshots.Window()->findChildren<QPushButton*>())
        if (b->text() == "File")
            file = b;
    ASSERT_TRUE(file);
    MenuSeen files;
    ReadNextMenu(files);
    file->click();
    ASSERT_TRUE(files.seen);
    EXPECT_EQ(files.separators, 1);
    EXPECT_EQ(files.items, QStringList({"Save Programs", "Load Programs", "Clear the list"}));
}
