/*
 * Shows the program search dialog and closes it again. OpenFor keeps one window per owner: it
 * returns the open one, or builds, records, shows and prepares a new one. The combo box does the
 * searching; its Found signal only updates the status line, and its CloseIt, the button and the
 * closing keys end in close(), which destroys the window.
 */
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/ProgramSearchCombo.h"
#include "model/GeneratorResults.h"
#include "controls/ToolBarButton.h"
#include "controls/view/ToolBarButtonView.h"
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

ProgramSearchWindow* ProgramSearchWindow::OpenFor(WindowOwner<ProgramSearchWindow>& owner, EditSession& session)
{
    // A reference to the owner's own pointer, so the assignment below is seen by the next call.
    // Being a QPointer, it turns null when the window is deleted, and the next call builds a new
    // one.
    QPointer<ProgramSearchWindow>& window = owner.Slot();
    if (window)
        return window.data();
    auto* w = new ProgramSearchWindow(session);
    window = w;
    w->show();
    w->EventOpen();
    return w;
}

ProgramSearchWindow::ProgramSearchWindow(EditSession& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Search");
    setFixedSize(320, 116);
    // Has to be set before show(): Qt doesn't apply a new modality to a window that is already
    // visible.
    setWindowModality(Qt::ApplicationModal);

    butSend_ = new ToolBarButtonView(this);
    butSend_->setObjectName("ButSend");
    butSend_->setGeometry(223, 87, 63, 18);
    connect(butSend_->Model(), &ToolBarButton::OpenMe, this, &ProgramSearchWindow::ButSendOpenMe);
    connect(butSend_->Model(), &ToolBarButton::Changed, this, &ProgramSearchWindow::ButSendChanged);

    stat_ = new QLabel("Search for Program:", this);
    stat_->setObjectName("StatusLabel");
    stat_->setGeometry(36, 14, 250, 20);
    stat_->setAlignment(Qt::AlignCenter);
    stat_->setStyleSheet("color: #FFFFFF; background: transparent;");
    stat_->setTextInteractionFlags(Qt::NoTextInteraction);

    searchBox_ = new ProgramSearchCombo(session_, this);
    searchBox_->setObjectName("SearchBoxPrg");
    searchBox_->setGeometry(36, 46, 250, 20);
    connect(searchBox_, &ProgramSearchCombo::Found, this,
            [this](int64_t b, int64_t p, const std::string& n) { SearchBoxPrgFound(b, p, n); });
    connect(searchBox_, &ProgramSearchCombo::CloseIt, this, [this] { SearchBoxPrgCloseIt(); });
}

void ProgramSearchWindow::ButSendOpenMe() { butSend_->Model()->SetMe("OK", -1, 0); }

// Nothing is left to send: the program was already selected when the combo box found it.
void ProgramSearchWindow::ButSendChanged() { close(); }

void ProgramSearchWindow::SearchBoxPrgFound(int64_t bank, int64_t program, const std::string& name)
{
    stat_->setText(QString::fromStdString(GeneratorResults::FormatPrg(int(bank), int(program)) + "   " + name));
}

void ProgramSearchWindow::SearchBoxPrgCloseIt() { close(); }

void ProgramSearchWindow::EventOpen()
{
    // The focus comes second because PrepareSearch hides the box while filling it, and a hidden
    // widget loses the focus.
    searchBox_->PrepareSearch(ProgramSearchList::Scope::UserBanks);
    searchBox_->setFocus();
}

bool ProgramSearchWindow::EventKeyDown(int code)
{
    // Escape, keypad Enter and Return, as KeyCode numbers them, for key presses that reach the
    // window itself.
    if (code == 27 || code == 3 || code == 13) {
        close();
        return true;
    }
    return false;
}

void ProgramSearchWindow::keyPressEvent(QKeyEvent* e)
{
    // No note playing from here: an unhandled key goes no further than the window.
    if (!EventKeyDown(ProgramSearchCombo::KeyCode(e->key(), e->text())))
        e->ignore();
}

void ProgramSearchWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x20, 0x21, 0x24));
}
