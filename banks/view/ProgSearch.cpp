/*
 * Runs the modal search dialog: a search box that reports a found program, a status line that
 * names it, and a button that closes the dialog. ProgSearch_ reaches the current window through
 * instance(), or builds, shows and then prepares a new one. The box calls FOUND and CloseIt back
 * into the window; the button, CloseIt and the closing keys end in close(), which also deletes the
 * window.
 */
#include "banks/view/ProgSearch.h"
#include "banks/view/VIMSearchCombo.h"
#include "model/Module_GenSupport.h"
#include "controls/Zelt_But.h"
#include "controls/view/Zelt_ButView.h"
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace {
// A guarded pointer, since the window deletes itself on close: QPointer turns null once that has
// happened, so a later request finds no window instead of a dangling address.
QPointer<ProgSearch>& instance()
{
    static QPointer<ProgSearch> p;
    return p;
}
}

ProgSearch* ProgSearch::Existing() { return instance().data(); }

ProgSearch* ProgSearch::ProgSearch_(EditSession& session)
{
    if (ProgSearch* w = instance().data()) {
        if (&w->session_ == &session)
            return w;
        // The window holds a reference to its session for life and can't be moved to another one,
        // so it is deleted and built anew.
        delete w;
    }
    auto* w = new ProgSearch(session);
    instance() = w;
    w->show();
    w->Event_Open();
    return w;
}

ProgSearch::ProgSearch(EditSession& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Search");
    setFixedSize(320, 116);
    setWindowModality(Qt::ApplicationModal);

    butSend_ = new Zelt_ButView(nullptr, this);
    butSend_->setGeometry(223, 87, 63, 18);
    butSend_->Model()->OpenMe = [this] { ButSend_OpenMe(); };
    butSend_->Model()->Changed = [this] { ButSend_Changed(); };

    stat_ = new QLabel("Search for Program:", this);
    stat_->setGeometry(36, 14, 250, 20);
    stat_->setAlignment(Qt::AlignCenter);
    stat_->setStyleSheet("color: #FFFFFF; background: transparent;");
    stat_->setTextInteractionFlags(Qt::NoTextInteraction);

    searchBox_ = new VIMSearchCombo(session_, this);
    searchBox_->setGeometry(36, 46, 250, 20);
    searchBox_->FOUND = [this](int64_t b, int64_t p, const std::string& n) { SearchBox_prg_FOUND(b, p, n); };
    searchBox_->CloseIt = [this] { SearchBox_prg_CloseIt(); };
}

void ProgSearch::ButSend_OpenMe() { butSend_->Model()->SetMe("OK", -1, 0); }

// The button only closes: nothing is sent from here, whatever program the status line shows.
void ProgSearch::ButSend_Changed() { close(); }

void ProgSearch::SearchBox_prg_FOUND(int64_t bank, int64_t program, const std::string& name)
{
    stat_->setText(QString::fromStdString(Module_GenSupport::FormatPrg(int(bank), int(program)) + "   " + name));
}

void ProgSearch::SearchBox_prg_CloseIt() { close(); }

void ProgSearch::Event_Open()
{
    searchBox_->PREPARESEARCH("4");
    searchBox_->setFocus();
}

bool ProgSearch::Event_KeyDown(int code)
{
    if (code == 27 || code == 3 || code == 13) {
        close();
        return true;
    }
    return false;
}

void ProgSearch::keyPressEvent(QKeyEvent* e)
{
    // No note playing from here: an unhandled key goes no further than the window.
    if (!Event_KeyDown(VIMSearchCombo::KeyCode(e->key(), e->text())))
        e->ignore();
}

void ProgSearch::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x20, 0x21, 0x24));
}
