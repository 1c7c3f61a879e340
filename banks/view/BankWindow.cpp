#include "banks/view/BankWindow.h"
#include "model/view/WindowPlacement.h"
#include <QtWidgets/QApplication>
#include "model/EditSession.h"
#include "banks/BankWindowCommands.h"
#include "model/QuitAndSave.h"
#include "midi/ProgramReceive.h"
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A panel as its factory made it, or a plain one where the factory made none.
QWidget* Placeholder(QWidget* w, QWidget* parent, const char* name)
{
    if (!w)
        w = new QWidget(parent);
    if (w->parent() != parent)
        w->setParent(parent);
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    return w;
}
}

BankWindow* BankWindow::Open(WindowOwner<BankWindow>& owner, EditSession& session, BankWindowPanels& panels,
                             BankWindowServices& services)
{
    QPointer<BankWindow>& window = owner.Slot();
    if (!window) {
        window = new BankWindow(session, panels, services);
        // Visible from creation, like every first use of the window; on a small screen as
        // large as the screen holds, its views laid out for that width.
        window->show();
        WindowPlacement::OpenWithin(window, false);
    }
    return window.data();
}

BankWindow::BankWindow(EditSession& session, BankWindowPanels& panels, BankWindowServices& services)
    : QWidget(nullptr), session_(session), panels_(panels)
{
    connect(&session, &QObject::destroyed, this, [this] { sessionEnded_ = true; });
    setObjectName("BankWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Virir Editor");
    // Handlers are bound by name before any bar can reach them.
    AddMenuHandlers(services);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    area_ = new QWidget(this);
    area_->setObjectName("BankWindow_Area");
    area_->setMinimumSize(600, 600);
    area_->setMaximumSize(32000, 32000);
    area_->installEventFilter(this);
    layout_->addWidget(area_);
    InstallMenuBar(BankWindowLayout::BankView);

    // Panels in creation order; each stands where the window's layout puts it.
    BankWindowPanels& p = panels_;
    librarian_ = Placeholder(p.Librarian(area_), area_, "LIBW");
    librarian_->setGeometry(0, 34, 1280, 740);
    phantom_ = Placeholder(p.Phantom(area_), area_, "PCON");
    phantom_->setGeometry(-133, 97, 394, 465);
    phantom_->hide();
    toolbar_ = Placeholder(p.ToolBarC(area_), area_, "ToolBarC");
    toolbar_->setGeometry(4, 0, 1065, 22);
    banks_ = Placeholder(p.Banks(area_), area_, "PRX");
    banks_->setGeometry(328, -39, 535, 476);

    setFocusPolicy(Qt::StrongFocus);

    area_->resize(1280, 740);
    const int barHeight = current_ ? current_->sizeHint().height() : 0;
    resize(1280, 740 + barHeight);
    // Laid out at once: no panel ever stands above the window's top edge.
    ResizeMe();

    // Opening.
    UpdateCaptions();
    setWindowTitle("Rerez a4");
}

BankWindow::~BankWindow() = default;

void BankWindow::AddMenuHandlers(BankWindowServices& services)
{
    for (const auto& b : BankWindowCommands::Bindings(session_, services))
        handlers_[b.Name] = b.Handler;
}

void BankWindow::InstallMenuBar(int view)
{
    if (!bars_[size_t(view)])
        bars_[size_t(view)] = panels_.MenuBar(view, handlers_, this);
    QMenuBar* bar = bars_[size_t(view)];
    // The other bars stay alive but hidden, so their shortcuts are off.
    for (QMenuBar* b : bars_)
        if (b && b != bar)
            b->hide();
    if (bar) {
        layout_->setMenuBar(bar);
        bar->show();
    }
    current_ = bar;
}

void BankWindow::PlacePanel(QWidget* panel, const BankWindowLayout::Rect& r, const std::function<void()>& resize)
{
    if (!r.Visible) {
        panel->move(r.Left, r.Top);
        panel->hide();
        return;
    }
    panel->setGeometry(r.Left, r.Top, r.Width, r.Height);
    if (resize)
        resize();
    panel->show();
}

void BankWindow::ResizeMe()
{
    if (!toolbar_ || !librarian_ || !phantom_ || !banks_)
        return;
    BankWindowPanels& h = panels_;
    const auto p = BankWindowLayout::ResizeMe(view_, toolbar_->y(), toolbar_->height(), area_->width(), area_->height());
    // Panels put away first, so the shown ones never overlap a leaving one.
    const std::pair<QWidget*, const BankWindowLayout::Rect*> order[] = {{librarian_, &p.Librarian}, {phantom_, &p.Phantom}, {banks_, &p.Banks}};
    for (const auto& [panel, r] : order)
        if (!r->Visible)
            PlacePanel(panel, *r, nullptr);
    for (const auto& [panel, r] : order)
        if (r->Visible)
            PlacePanel(panel, *r, [&h, panel = panel, this] {
                if (panel == librarian_)
                    h.LibrarianResizeMe();
                else if (panel == phantom_)
                    h.PhantomResizeMe();
                else
                    h.BanksResizeMe();
            });
}

void BankWindow::ShowBank()
{
    view_.Switch(BankWindowLayout::BankView);
    InstallMenuBar(BankWindowLayout::BankView);
    ResizeMe();
}

void BankWindow::ShowLib()
{
    view_.Switch(BankWindowLayout::LibrarianView);
    InstallMenuBar(BankWindowLayout::LibrarianView);
    ResizeMe();
}

void BankWindow::ShowPhan()
{
    view_.Switch(BankWindowLayout::PhantomView);
    InstallMenuBar(BankWindowLayout::PhantomView);
    ResizeMe();
}

void BankWindow::UpdateCaptions()
{
    if (sessionEnded_)
        return;
    for (int i = 0; i <= ProgramReceive::BankCount(session_); ++i)
        panels_.LibrarianBankNoSetValue(i, i == session_.Reception().CurrentBank());
}

void BankWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

bool BankWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While another window is active the lists are disabled and a press on them would be lost.
    // The press activates this window, so its lists take it: they are enabled before it arrives.
    // (With no window manager nothing reactivates the window when a dialog over it closes.)
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !isActiveWindow()
        && static_cast<QWidget*>(watched)->window() == this) {
        EnableLists(true);
        return false;
    }
    if (watched == area_) {
        if (event->type() == QEvent::Resize) {
            ResizeMe();
        } else if (event->type() == QEvent::Paint) {
            QPainter painter(area_);
            painter.fillRect(area_->rect(), QColor(0x28, 0x28, 0x28));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BankWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            EventActivate();
        else
            EventDeactivate();
    }
    QWidget::changeEvent(event);
}

void BankWindow::EventActivate()
{
    qApp->removeEventFilter(this);
    EnableLists(true);
    if (!sessionEnded_)
        panels_.LibrarianPrgGridSetListIndex(session_.Reception().CurrentProgram());
    // Typed keys reach the window, not a control of it.
    setFocus();
}

void BankWindow::EventDeactivate()
{
    EnableLists(false);
    // Watches for the press that will activate the window again.
    qApp->installEventFilter(this);
}

void BankWindow::EnableLists(bool on)
{
    librarian_->setEnabled(on);
    panels_.LibrarianPrgGridSetEnabled(on);
    panels_.LibrarianLibGridSetEnabled(on);
}

void BankWindow::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window until the application quits.
    if (!session_.QuitSave().ExitConfirmed) {
        hide();
        event->ignore();
        return;
    }
    event->accept();
}

void BankWindow::keyPressEvent(QKeyEvent* event)
{
    const std::string key = event->text().toStdString();
    if (!key.empty() && panels_.PlayNoteON(key)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
