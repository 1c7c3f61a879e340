#pragma once
#include "model/view/WindowOwner.h"
#include <QDialog>
#include <functional>
#include <string>

class EditSession;
struct WritePhantomChoice;
class WritePhantomStore;
class QPushButton;
class QTimer;
class WriteProgContainer;
class WritePhantomContainer;

// The write dialog: the edit program into a slot of the instrument (bank panel) or of a
// Phantom bank (Phantom panel, into the store it is made with). Both panels
// are filled once when the dialog opens, so what the user types survives re-activation.
// It opens on the page chosen last in the run; keys it does not use play notes.
class WriteDialog : public QDialog {
public:
    // A key press for the computer-keyboard note player; true when it used the key.
    using KeyPlayer = std::function<bool(const std::string& key)>;
    // What the dialog needs of the editor: the note player and the category menu whose choice
    // reaches both pages (SetCategory).
    struct Links {
        KeyPlayer PlayKey;
        std::function<void()> CategoryMenu;
    };

    // The dialog owner holds, made when it holds none (and after it closed) as a child of
    // parent, which outlives it; it opens on the page choice names and keeps the page chosen
    // there.
    static WriteDialog* Open(WindowOwner<WriteDialog>& owner, QWidget& parent, EditSession& session, WritePhantomStore& store,
                             WritePhantomChoice& choice, Links links = {});
    // Shows it (modal, not blocking the caller), centred on the main screen when new.
    static void ShowIt(WindowOwner<WriteDialog>& owner, QWidget& parent, EditSession& session, WritePhantomStore& store,
                       WritePhantomChoice& choice, Links links = {});


    void SetType(bool phantom);
    void ResizeMe();
    void OksAction();
    void SetCategory(int category);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* banksButton_ = nullptr;
    QPushButton* phantomButton_ = nullptr;
    WritePhantomContainer* writePhan_ = nullptr;
    WriteProgContainer* writeProg_ = nullptr;
    QTimer* timerResize_ = nullptr;
    WriteDialog(EditSession& session, WritePhantomStore& store, WritePhantomChoice& choice, Links links, QWidget* parent);
    EditSession& session_;
    WritePhantomChoice& choice_;
    Links links_;
    bool filled_ = false;
};
