#pragma once
#include <QtWidgets/QWidget>

class QLabel;
class QTimer;
class EditSession;

// The one-line pop-up that shows the computer keyboard's new octave or velocity in the
// middle of the screen and closes itself a second after the last such key. Keys typed
// while it is in front go on playing notes.
class KeyStatusPopup : public QWidget {
public:
    // The session's pop-up, or a new one centred on the main screen; it goes with the session.
    static KeyStatusPopup* Of(EditSession& session);
    // The pop-up while it is open, else null.
    static KeyStatusPopup* Current();
    // Sets the text, restarts the one-second close and shows the pop-up.
    static void ShowStat(EditSession& session, const std::string& text);

    QLabel* StatusText() const { return stat_; }
    QTimer* Timer1() const { return timer_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    explicit KeyStatusPopup(EditSession& session);
    EditSession* session_;
    QLabel* stat_ = nullptr;
    QTimer* timer_ = nullptr;
};
