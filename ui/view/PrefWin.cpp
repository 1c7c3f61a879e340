#include "ui/view/PrefWin.h"
#include "model/view/EditorFonts.h"
#include "model/view/WindowOwner.h"
#include "model/EditSession.h"
#include "model/view/TextFit.h"
#include "ui/PrefChoices.h"
#include "model/EditorPrefs.h"
#include <QtCore/QCoreApplication>
#include <algorithm>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {
QFont SystemFont()
{
    QFont f = EditorFonts::System();
    f.setPixelSize(12);
    return f;
}
}

PrefWin::PrefWin(EditSession& session)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), session_(&session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(492, 311);
    setFont(SystemFont());

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("Tabs");
    tabs_->setGeometry(20, 14, 452, 269);
    tabs_->addTab(new QWidget, QStringLiteral("Editor Controls"));
    tabs_->setCurrentIndex(0);

    // The labels and boxes sit on the tab, placed in window coordinates.
    const struct { int Member; int Top; const char* Text; } rows[] = {
        {0, 79, "Mouse wheel value adjustment:"}, {1, 111, "Knob value adjustments"}};
    for (const auto& r : rows) {
        auto* label = new RowLabel(r.Member + 4, this);
        label->setText(QString::fromUtf8(r.Text));
        label->setGeometry(43, r.Top, 201, 20);
        rowLabels_[r.Member] = label;

        choices_[r.Member] = MakeChoice(r.Member, QRect(256, r.Top, 202, 20));
    }
    // The sequencer control method: made and kept, beyond the window's right edge.
    choices_[2] = MakeChoice(2, QRect(545, 32, 202, 20));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("OkButton");
    ok_->setGeometry(361, 284, 80, 22);
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &PrefWin::OkClicked);

    setTabOrder(tabs_, ok_);
    setTabOrder(ok_, choices_[0]);
    setTabOrder(choices_[0], choices_[1]);
    setTabOrder(choices_[1], choices_[2]);
    TextFit::Children(this);
    AlignRows();

    // Quitting with the window open saves the choices as a close does.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &QWidget::close);
}

void PrefWin::AlignRows()
{
    // The labels and the menus (as wide as their longest row needs) share the tab pane's inner
    // width with like margins on both sides; OK ends under the menus' right edge.
    constexpr int Frame = 2, Gap = 12;
    const int inner = tabs_->x() + Frame, innerRight = tabs_->geometry().right() + 1 - Frame;
    int labelWidth = 0;
    for (RowLabel* l : rowLabels_)
        labelWidth = std::max(labelWidth, TextFit::NeededWidth(l));
    const int menuWidth = std::max(choices_[0]->width(), choices_[1]->width());
    const int margin = std::max(Gap, (innerRight - inner - labelWidth - Gap - menuWidth) / 2);
    const int menuRight = innerRight - margin;
    for (int i = 0; i < 2; ++i) {
        RowLabel* l = rowLabels_[i];
        l->setGeometry(inner + margin, l->y(), std::max(labelWidth, menuRight - menuWidth - Gap - inner - margin), l->height());
        choices_[i]->setGeometry(menuRight - menuWidth, choices_[i]->y(), menuWidth, choices_[i]->height());
    }
    ok_->move(menuRight - ok_->width(), ok_->y());
}

PrefWin* PrefWin::Open(WindowOwner<PrefWin>& owner, EditSession& session)
{
    QPointer<PrefWin>& window = owner.Slot();
    if (!window)
        window = new PrefWin(session);
    return window.data();
}

void PrefWin::ShowMe(WindowOwner<PrefWin>& owner, EditSession& session)
{
    PrefWin* w = Open(owner, session);
    w->show();
    w->raise();
    w->activateWindow();
}

// A choice box: its rows only, no typing.
PrefWin::ChoiceBox* PrefWin::MakeChoice(int member, const QRect& place)
{
    auto* b = new ChoiceBox(member, this);
    b->setObjectName(QStringLiteral("Choice%1").arg(member));
    b->setGeometry(place);
    b->setEditable(false);
    for (const std::string& row : PrefChoices::Rows(member))
        b->addItem(QString::fromStdString(row));
    b->setCurrentIndex(0);
    connect(b, &QComboBox::currentIndexChanged, this, [this, b] { ChoiceChanged(b); });
    return b;
}

void PrefWin::OkClicked() { close(); }

void PrefWin::ChoiceChanged(ChoiceBox* box)
{
    // Loading shows the switches; it does not store them back.
    if (loading_ || !box)
        return;
    PrefChoices::Store(session_->Prefs().ControlPrefs, box->Index(), box->currentIndex());
}

void PrefWin::EventActivate()
{
    loading_ = true;
    for (ChoiceBox* box : choices_)
        box->setCurrentIndex(PrefChoices::RowFor(session_->Prefs().ControlPrefs, box->Index()));
    loading_ = false;
}

void PrefWin::EventClose()
{
    if (session_)
        EditorPrefs::ReadWritePref(*session_, SettingsAccess::Write);
}

bool PrefWin::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        EventActivate();
    return QWidget::event(e);
}

void PrefWin::showEvent(QShowEvent* e)
{
    // Shown before the window system activates it: the boxes are right from the first paint.
    EventActivate();
    QWidget::showEvent(e);
}

void PrefWin::closeEvent(QCloseEvent* e)
{
    EventClose();
    QWidget::closeEvent(e);
}
