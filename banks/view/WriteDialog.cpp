#include "banks/view/WriteDialog.h"
#include "model/view/WindowPlacement.h"
#include "banks/WritePhantomChoice.h"
#include "banks/WritePhantomStore.h"
#include "banks/view/WritePhantomContainer.h"
#include "banks/view/WriteProgContainer.h"
#include "controls/view/BankNameList.h"
#include "controls/view/SkinnedList.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

WriteDialog* WriteDialog::Open(WindowOwner<WriteDialog>& owner, EditSession& session, WritePhantomStore& store,
                               WritePhantomChoice& choice, Links links)
{
    QPointer<WriteDialog>& window = owner.Slot();
    if (!window)
        window = new WriteDialog(session, store, choice, std::move(links), QApplication::activeWindow());
    return window.data();
}

void WriteDialog::ShowIt(WindowOwner<WriteDialog>& owner, EditSession& session, WritePhantomStore& store,
                         WritePhantomChoice& choice, Links links)
{
    const bool fresh = !owner.Window();
    WriteDialog* w = Open(owner, session, store, choice, std::move(links));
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
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    auto button = [this, &arial](const char* text, int x, int y, int w) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, y, w, 22);
        b->setFont(arial);
        b->setAutoDefault(false);
        return b;
    };
    OkButton = button("OK", 395, 65, 86);
    OkButton->setDefault(true);
    CancelButton = button("Cancel", 395, 31, 85);
    BanksButton = button("BANKS", 20, 4, 86);
    PhantomButton = button("PHANTOM", 112, 4, 86);
    WritePhan = new WritePhantomContainer(session_, store, links_.CategoryMenu, this);
    WritePhan->hide();
    WritePhan->move(-2000, 30);
    WriteProg = new WriteProgContainer(session_, links_.CategoryMenu, this);
    WriteProg->hide();
    WriteProg->move(-2000, 30);
    // The lists would take letters for a search; the note player has them first.
    for (QWidget* list : {static_cast<QWidget*>(WriteProg->BankCombo), static_cast<QWidget*>(WriteProg->ProgramCombo),
                          static_cast<QWidget*>(WritePhan->BankCombo), static_cast<QWidget*>(WritePhan->ProgramCombo)})
        list->installEventFilter(this);
    // The panels reach under OK and Cancel; the buttons stay on top so they can be clicked.
    OkButton->raise();
    CancelButton->raise();
    TimerResize = new QTimer(this);
    TimerResize->setSingleShot(true);
    TimerResize->setInterval(100);
    connect(TimerResize, &QTimer::timeout, this, &WriteDialog::ResizeMe);
    connect(OkButton, &QPushButton::clicked, this, &WriteDialog::OksAction);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(BanksButton, &QPushButton::clicked, this, [this] { SetType(false); });
    connect(PhantomButton, &QPushButton::clicked, this, [this] { SetType(true); });
    // The page chosen last in the run is kept: showing picks it, so nothing is recorded here.
    setWindowTitle("Write Program to Rerez a4");
}

void WriteDialog::SetType(bool phantom)
{
    choice_.ShowsPhantom = phantom;
    WritePhan->move(phantom ? 0 : -2000, 30);
    WriteProg->move(phantom ? -2000 : 0, 30);
    setWindowTitle(phantom ? "Write Program to Phantom Banks" : "Write Program to Rerez a4");
    WritePhan->setVisible(phantom);
    WriteProg->setVisible(!phantom);
    // A list laid out while hidden scrolled blind: the shown page brings its chosen row in sight.
    if (phantom)
        WritePhan->LayOutControls();
    else
        WriteProg->LayOutControls();
}

void WriteDialog::ResizeMe()
{
    const int h = height() - WriteProg->y();
    WriteProg->resize(WriteProg->width(), h);
    WritePhan->resize(WritePhan->width(), h);
    WriteProg->LayOutControls();
    WritePhan->LayOutControls();
}

void WriteDialog::SetCategory(int category)
{
    WriteProg->SetCategory(category);
    WritePhan->SetCategory(category);
}

void WriteDialog::OksAction()
{
    if (choice_.ShowsPhantom) {
        if (WritePhan->StoreProgram())
            close();
        return;
    }
    // No slot chosen: nothing to write; the dialog stays for a choice.
    if (WriteProg->Action())
        close();
}

void WriteDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (filled_)
        return;
    filled_ = true;
    SetType(choice_.ShowsPhantom);
    WriteProg->Fill();
    WritePhan->Fill();
    TimerResize->start();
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
    if (links_.PlayKey && !e->text().isEmpty() && links_.PlayKey(e->text().toStdString()))
        return;
    // Escape is not Cancel: the dialog stays open.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

bool WriteDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(e)->text();
        if (links_.PlayKey && !text.isEmpty() && links_.PlayKey(text.toStdString()))
            return true;
    }
    return QDialog::eventFilter(watched, e);
}
