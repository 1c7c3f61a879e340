#pragma once
#include "piano/ComputerKeys.h"
#include <QtWidgets/QWidget>

class QLabel;
class QTimer;
class EditSession;
template <class W>
class WindowOwner;

// The one-line pop-up that shows the computer keyboard's new octave or velocity in the
// middle of the screen and closes itself a second after the last such key. Keys typed
// while it is in front go on playing notes.
class KeyStatusPopup : public QWidget {
public:
    // The owner's pop-up, or a new one centred on the main screen.
    static KeyStatusPopup* Open(WindowOwner<KeyStatusPopup>& owner, EditSession& session);
    // Sets the text, restarts the one-second close and shows the owner's pop-up.
    static void ShowStat(WindowOwner<KeyStatusPopup>& owner, EditSession& session, const std::string& text);
    // The computer keys' status line, shown in the owner's pop-up.
    static ComputerKeys::ShowStatus StatusIn(WindowOwner<KeyStatusPopup>& owner);

    QLabel* StatusText() const { return stat_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    KeyStatusPopup(WindowOwner<KeyStatusPopup>& owner, EditSession& session);
    // Keys typed into it show their status in it again.
    WindowOwner<KeyStatusPopup>& owner_;
    EditSession* session_;
    QLabel* stat_ = nullptr;
    QTimer* timer_ = nullptr;
};
