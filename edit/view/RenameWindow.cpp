/*
 * Runs the rename dialog as one flow: an entry point closes the owner's earlier dialog, makes a
 * new one, has RenameRules work out the state for the target and shows it through Fill. From then
 * on state_ is the dialog's working copy; a category choice changes it, the typed name stays in
 * the edit field, and OkClicked hands both to RenameRules::ApplyOK. Cancel, OK and the close
 * button all end in closeEvent, which frees the owner's slot.
 */
#include "edit/view/RenameWindow.h"
#include "model/view/EditorFonts.h"
#include "edit/EditorLinks.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/view/TextFit.h"
#include "model/view/ProgramNameValidator.h"
#include "model/ProgramNameText.h"
#include "edit/EditorCommands.h"
#include "model/Program.h"
#include <QtCore/QEvent>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {
QFont SystemFont(int pixels, bool bold)
{
    QFont f = EditorFonts::System();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
}

RenameWindow::RenameWindow(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                           RenameRules::Targets& targets, QWidget* parent)
    : QDialog(parent), owner_(owner), session_(session), links_(links), targets_(targets)
{
    setWindowTitle(QStringLiteral("Rename "));
    setFixedSize(291, 101);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    // close() also schedules the deletion, so no caller has to delete the dialog; a plain pointer
    // kept beyond that would dangle.
    setAttribute(Qt::WA_DeleteOnClose);

    QFont arial = EditorFonts::Named("Arial");
    arial.setPixelSize(11);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName("CancelButton");
    cancel_->setGeometry(71, 68, 69, 22);
    cancel_->setFont(arial);
    // An auto-default button becomes the default while it has focus. With this off, Enter stays
    // with OK even when Cancel is focused.
    cancel_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("OkButton");
    ok_->setGeometry(152, 68, 69, 22);
    ok_->setFont(arial);
    ok_->setDefault(true);
    text_ = new QLineEdit(this);
    text_->setObjectName("NameEdit");
    text_->setGeometry(42, 14, 209, 23);
    text_->setFont(SystemFont(12, false));
    text_->setStyleSheet(QStringLiteral("background: white; color: black"));
    ProgramNameValidator::Hold(text_);
    categoryLabel_ = new QLabel(QStringLiteral("Program Category:"), this);
    categoryLabel_->setGeometry(40, 40, 111, 20);
    categoryLabel_->setFont(SystemFont(12, false));
    categ_ = new QLabel(QStringLiteral("Category"), this);
    categ_->setObjectName("Categ");
    categ_->setGeometry(163, 40, 108, 20);
    categ_->setFont(SystemFont(12, true));
    // Dark appearance: the system's own text colour instead of the dark blue.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    if (!dark) {
        QPalette pal = categ_->palette();
        pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x40));
        categ_->setPalette(pal);
    }
    // A QLabel has no clicked signal, so presses on both labels are caught in eventFilter instead.
    categ_->installEventFilter(this);
    categoryLabel_->installEventFilter(this);
    setTabOrder(cancel_, ok_);
    setTabOrder(ok_, text_);

    connect(cancel_, &QPushButton::clicked, this, &RenameWindow::CancelClicked);
    connect(ok_, &QPushButton::clicked, this, &RenameWindow::OkClicked);
}

// Closing comes first, while the owner still points at the old dialog; its closeEvent empties the
// slot, then the new dialog fills it. The result is not shown yet, so each caller must go on to
// Fill.
RenameWindow* RenameWindow::Fresh(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                                  RenameRules::Targets& targets)
{
    // Nothing of an earlier opening survives.
    if (RenameWindow* open = owner.Window())
        open->close();
    auto* made = new RenameWindow(owner, session, links, targets);
    owner.Slot() = made;
    return made;
}

void RenameWindow::Fill(const RenameRules::State& state)
{
    state_ = state;
    text_->setText(ProgramNameText::Shown(state.NameText));
    categ_->setText(QString::fromLatin1(state.CategText.c_str()));
    // Set before show(): a child hidden explicitly stays hidden when its dialog appears.
    categ_->setVisible(state.CategVisible);
    categoryLabel_->setVisible(state.CategVisible);
    // Captions and the category name get the room their font needs where the dialog has it.
    TextFit::Children(this);
    show();
    raise();
    activateWindow();
    text_->setFocus();
    // With the old name selected, the first character typed replaces it.
    text_->selectAll();
}

RenameWindow* RenameWindow::SetRename(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                                      RenameRules::Targets& targets, const std::shared_ptr<Program>& program, int bank, int index,
                                      ProgramPlace place)
{
    // Tested before Fresh, so a null program leaves an already open dialog untouched.
    if (!program)
        return nullptr;
    RenameWindow* w = Fresh(owner, session, links, targets);
    w->Fill(RenameRules::SetRename(session.Library(), *program, bank, index, place));
    return w;
}

RenameWindow* RenameWindow::SetRenameLib(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                                         RenameRules::Targets& targets, int category, int index)
{
    RenameWindow* w = Fresh(owner, session, links, targets);
    w->Fill(RenameRules::SetRenameLib(session.Library(), targets, category, index));
    return w;
}

RenameWindow* RenameWindow::SetRenamePhan(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                                          RenameRules::Targets& targets, int row)
{
    RenameWindow* w = Fresh(owner, session, links, targets);
    w->Fill(RenameRules::SetRenamePhan(session.Library(), targets, row));
    return w;
}

// The identity test keeps a dialog that closes late from clearing a slot that already holds its
// successor.
void RenameWindow::closeEvent(QCloseEvent* event)
{
    // Closed, no longer the open one, though its deletion may still be pending.
    if (owner_.Window() == this)
        owner_.Slot() = nullptr;
    QDialog::closeEvent(event);
}

// QDialog turns Escape into reject(), so the key is dropped before the base class sees it. Other
// keys pass on, Enter among them, which presses the default OK button.
void RenameWindow::keyPressEvent(QKeyEvent* event)
{
    // Cancel is no escape button: only Cancel, OK or the close button end the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void RenameWindow::CancelClicked() { close(); }

void RenameWindow::OkClicked()
{
    RenameRules::ApplyOK(session_, links_.Targets(), targets_, state_, ProgramNameText::ToBytes(text_->text()));
    close();
}

// The choice is not returned here; RenameDialog names this dialog as the target, and the chosen
// category comes in through SetCategory.
void RenameWindow::CategMouseDown() { EditorCommands::CatMenuPop(session_, links_, CategoryTarget::RenameDialog, 0, 0); }
void RenameWindow::CategoryCaptionMouseDown() { EditorCommands::CatMenuPop(session_, links_, CategoryTarget::RenameDialog, 0, 0); }

// Changes only the working state and its label; ApplyOK receives the new category if OK follows.
void RenameWindow::SetCategory(int category)
{
    RenameRules::ChooseCategory(session_.Library(), state_, category);
    categ_->setText(QString::fromLatin1(state_.CategText.c_str()));
}

bool RenameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse button counts. Returning true ends the event here, so the label itself never
    // handles the press.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == categ_) {
            CategMouseDown();
            return true;
        }
        if (watched == categoryLabel_) {
            CategoryCaptionMouseDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
