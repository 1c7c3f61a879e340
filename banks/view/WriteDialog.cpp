/*
 * Runs the modal write dialog with its two pages, one for the instrument's banks and one for the
 * Phantom banks. SetType swaps the pages and records the choice, and OK asks the page that choice
 * names to store the program, closing only on success. The first show picks the page, fills both
 * and starts a short timer that lays them out again. Key presses are offered to the note player
 * before the dialog or its lists use them.
 */
#include "banks/view/WriteDialog.h"
#include "model/view/EditorFonts.h"
#include "model/view/WindowPlacement.h"
#include "banks/WritePhantomChoice.h"
#include "banks/WritePhantomStore.h"
#include "banks/view/WritePhantomContainer.h"
#include "banks/view/WriteProgContainer.h"
#include "controls/view/BankNameList.h"
#include "controls/view/SkinnedList.h"
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

WriteDialog* WriteDialog::Open(WindowOwner<WriteDialog>& owner, QWidget& parent, EditSession& session, WritePhantomStore& store,
                               WritePhantomChoice& choice, Links links)
{
    QPointer<WriteDialog>& window = owner.Slot();
    // The QPointer turns null when the closed dialog is deleted, so the next call makes a new one.
    // While a dialog exists, the session, store, choice and links passed in are ignored and it
    // keeps its own.
    if (!window)
        window = new WriteDialog(session, store, choice, std::move(links), &parent);
    return window.data();
}

void WriteDialog::ShowIt(WindowOwner<WriteDialog>& owner, QWidget& parent, EditSession& session, WritePhantomStore& store,
                         WritePhantomChoice& choice, Links links)
{
    // Must be asked before Open, which fills the owner's slot. Only a new dialog is centred; one
    // already open stays where the user put it.
    const bool fresh = !owner.Window();
    WriteDialog* w = Open(owner, parent, session, store, choice, std::move(links));
    if (fresh)
        WindowPlacement::CenterWithSize(w);
    w->show();
    w->raise();
    w->activateWindow();
}

WriteDialog::WriteDialog(EditSession& session, WritePhantomStore& store, WritePhantomChoice& choice, Links links, QWidget* parent)
    : QDialog(parent), session_(session), choice_(choice), links_(std::move(links))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(500, 554);
    setMinimumSize(500, 290);
    setMaximumSize(500, 32000);
    QFont arial = EditorFonts::Named("Arial");
    arial.setPixelSize(12);
    auto button = [this, &arial](const char* text, int x, int y, int w) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, y, w, 22);
        b->setFont(arial);
        // With autoDefault on, a focused button would become the default and take Enter away from
        // OK.
        b->setAutoDefault(false);
        return b;
    };
    okButton_ = button("OK", 395, 65, 86);
    okButton_->setObjectName("OkButton");
    okButton_->setDefault(true);
    cancelButton_ = button("Cancel", 395, 31, 85);
    cancelButton_->setObjectName("CancelButton");
    banksButton_ = button("BANKS", 20, 4, 86);
    banksButton_->setObjectName("BanksButton");
    phantomButton_ = button("PHANTOM", 112, 4, 86);
    phantomButton_->setObjectName("PhantomButton");
    writePhan_ = new WritePhantomContainer(session_, store, links_.CategoryMenu, this);
    writePhan_->setObjectName("WritePhan");
    writePhan_->hide();
    // Both pages start hidden and parked far to the left; SetType brings the chosen one to x 0.
    writePhan_->move(-2000, 30);
    writeProg_ = new WriteProgContainer(session_, links_.CategoryMenu, this);
    writeProg_->setObjectName("WriteProg");
    writeProg_->hide();
    writeProg_->move(-2000, 30);
    // The lists would take letters for a search; the note player has them first.
    for (QWidget* list : {static_cast<QWidget*>(writeProg_->BankCombo()), static_cast<QWidget*>(writeProg_->ProgramCombo()),
                          static_cast<QWidget*>(writePhan_->BankCombo()), static_cast<QWidget*>(writePhan_->ProgramCombo())})
        list->installEventFilter(this);
    // The panels reach under OK and Cancel; the buttons stay on top so they can be clicked.
    okButton_->raise();
    cancelButton_->raise();
    timerResize_ = new QTimer(this);
    timerResize_->setSingleShot(true);
    timerResize_->setInterval(100);
    connect(timerResize_, &QTimer::timeout, this, &WriteDialog::ResizeMe);
    connect(okButton_, &QPushButton::clicked, this, &WriteDialog::OksAction);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(banksButton_, &QPushButton::clicked, this, [this] { SetType(false); });
    connect(phantomButton_, &QPushButton::clicked, this, [this] { SetType(true); });
    // The page chosen last in the run is kept: showing picks it, so nothing is recorded here.
    setWindowTitle("Write Program to Rerez a4");
}

void WriteDialog::SetType(bool phantom)
{
    // The choice object outlives the dialog's pages and is read again by OksAction and at the
    // first show.
    choice_.ShowsPhantom = phantom;
    writePhan_->move(phantom ? 0 : -2000, 30);
    writeProg_->move(phantom ? -2000 : 0, 30);
    setWindowTitle(phantom ? "Write Program to Phantom Banks" : "Write Program to Rerez a4");
    writePhan_->setVisible(phantom);
    writeProg_->setVisible(!phantom);
    // A list laid out while hidden scrolled blind: the shown page brings its chosen row in sight.
    if (phantom)
        writePhan_->LayOutControls();
    else
        writeProg_->LayOutControls();
}

void WriteDialog::ResizeMe()
{
    // Both pages sit at y 30 whichever is shown, so one height serves both: 554 gives 524.
    const int h = height() - writeProg_->y();
    writeProg_->resize(writeProg_->width(), h);
    writePhan_->resize(writePhan_->width(), h);
    // Called directly because Qt holds back a hidden page's resize event until it is shown, and
    // sends none for an unchanged size.
    writeProg_->LayOutControls();
    writePhan_->LayOutControls();
}

void WriteDialog::SetCategory(int category)
{
    // Both pages take the category, so it is the same after a switch between them.
    writeProg_->SetCategory(category);
    writePhan_->SetCategory(category);
}

void WriteDialog::OksAction()
{
    if (choice_.ShowsPhantom) {
        // When the store refuses or no slot is chosen, the dialog stays open with its entries.
        if (writePhan_->StoreProgram())
            close();
        return;
    }
    // No slot chosen: nothing to write; the dialog stays for a choice.
    if (writeProg_->Action())
        close();
}

void WriteDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (filled_)
        return;
    // Later show events end above, so they neither refill the lists nor overwrite a typed name.
    filled_ = true;
    SetType(choice_.ShowsPhantom);
    writeProg_->Fill();
    writePhan_->Fill();
    // The page was laid out before its lists were filled. This later pass runs ResizeMe with the
    // rows in place and scrolls the chosen ones into sight.
    timerResize_->start();
}

void WriteDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    ResizeMe();
}

void WriteDialog::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(10, 10, 10));
}

void WriteDialog::keyPressEvent(QKeyEvent* e)
{
    // The player comes first; a key it uses goes no further.
    if (links_.PlayKey && !e->text().isEmpty() && links_.PlayKey(e->text().toStdString()))
        return;
    // Escape is not Cancel: the dialog stays open.
    if (e->key() == Qt::Key_Escape)
        return;
    // QDialog handles the rest, such as Enter, which presses the default button OK.
    QDialog::keyPressEvent(e);
}

bool WriteDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        // Keys without text, such as the arrows, skip the player and reach the list. Returning
        // true keeps a played key from it.
        const QString text = static_cast<QKeyEvent*>(e)->text();
        if (links_.PlayKey && !text.isEmpty() && links_.PlayKey(text.toStdString()))
            return true;
    }
    return QDialog::eventFilter(watched, e);
}
