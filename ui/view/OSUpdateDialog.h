#pragma once

class EditSession;
#include "ui/OSUpdate.h"
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

// The OS update source dialog: "OS Update From File..." picks a raw SysEx file, checks that
// it is an update for the instrument and hands it to the transmit window.
class OSUpdateDialog : public QDialog {
    Q_OBJECT
public:
    // A member of the push-button array.
    class PushBut : public QPushButton {
    public:
        PushBut(int index, QWidget* parent) : QPushButton(parent), Index(index) {}
        const int Index;
    };

    // open: the open dialog for the update file.
    OSUpdateDialog(EditSession& session, OSUpdate::OpenUpdate open);

    // Shows a fresh dialog modally; returns when it has closed.
    static void ShowModal(EditSession& session, OSUpdate::OpenUpdate open);

    PushBut* ButtonAt(int index) const { return index == 2 ? fromFile_ : nullptr; }

    void PushButAction(PushBut* button);
    void CancelClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PushBut* fromFile_ = nullptr;
    QPushButton* cancel_ = nullptr;
    EditSession& session_;
    OSUpdate::OpenUpdate open_;
};
