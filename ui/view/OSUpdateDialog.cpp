/*
 * Runs the first step of an OS update: the user picks a file, and a file that passes
 * OSUpdate::LoadFile leads straight to the transmit window. That window runs modally from within
 * the button's handler, so this dialog stays open behind it and closes once it returns. The
 * session carries the file's bytes from one to the other.
 */
#include "ui/view/OSUpdateDialog.h"
#include "model/view/EditorFonts.h"
#include "ui/OSUpdate.h"
#include "ui/view/OSUpdateSendWindow.h"
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

OSUpdateDialog::OSUpdateDialog(EditSession& session, OSUpdate::OpenUpdate open)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), session_(session), open_(std::move(open))
{
    setWindowTitle(QStringLiteral("Virir OS Update"));
    setFixedSize(399, 111);
    setModal(true);
    QFont f = EditorFonts::System();
    f.setPixelSize(11);

    // The index has to be 2: PushButAction ignores a button with another one.
    fromFile_ = new PushBut(2, this);
    fromFile_->setText(QStringLiteral("OS Update From File..."));
    fromFile_->setGeometry(32, 39, 211, 20);
    fromFile_->setFont(f);
    // Buttons in a QDialog are auto-default otherwise, and a focused one would take Return itself
    // before keyPressEvent below could drop it.
    fromFile_->setAutoDefault(false);
    connect(fromFile_, &QPushButton::clicked, this, [this] { PushButAction(fromFile_); });
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName("CancelButton");
    cancel_->setGeometry(264, 38, 75, 20);
    cancel_->setFont(f);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &OSUpdateDialog::CancelClicked);
    setTabOrder(fromFile_, cancel_);
}

void OSUpdateDialog::ShowModal(EditSession& session, OSUpdate::OpenUpdate open)
{
    // Lives on the stack, so it must not delete itself on close; exec() blocks until done() is
    // called.
    OSUpdateDialog dialog(session, std::move(open));
    dialog.exec();
}

void OSUpdateDialog::PushButAction(PushBut* button)
{
    if (!button || button->Index != 2)
        return;
    // A cancel, an empty file or a refused one: the dialog stays for another try.
    if (!OSUpdate::LoadFile(session_, open_))
        return;
    // Empty when the transmit window closed without finishing a transfer; this dialog closes in
    // that case too.
    const std::string outcome = OSUpdateSendWindow::ShowModal(session_);
    // Comes before the report so that the message does not appear over this dialog. The object is
    // still alive afterwards, since exec() returns only after this handler has.
    done(QDialog::Accepted);
    OSUpdate::TellOutcome(session_, outcome);
}

void OSUpdateDialog::CancelClicked() { done(QDialog::Rejected); }

void OSUpdateDialog::keyPressEvent(QKeyEvent* event)
{
    // Neither button answers Return or Escape.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
