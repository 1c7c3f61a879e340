#pragma once
#include <QDialog>
#include <functional>
#include <string>

class EditSession;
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

    // The open dialog, created on first use and after it closed; one left from another
    // session is replaced.
    static WriteDialog* Of(EditSession& session, WritePhantomStore& store, Links links = {}); // the session's window, made on first use
    static WriteDialog* Existing();
    // Shows it (modal, not blocking the caller), centred on the main screen when new.
    static void ShowIt(EditSession& session, WritePhantomStore& store, Links links = {});

    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* BanksButton;
    QPushButton* PhantomButton;
    WritePhantomContainer* WritePhan;
    WriteProgContainer* WriteProg;
    QTimer* TimerResize;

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
    WriteDialog(EditSession& session, WritePhantomStore& store, Links links, QWidget* parent = nullptr);
    EditSession& session_;
    Links links_;
    bool filled_ = false;
};
