#pragma once

class EditSession;
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class QPushButton;
class QTabWidget;

// The preferences window: how the mouse wheel and a knob drag change values, and the sequencer
// control method (a box beyond the window's right edge). A choice takes effect at once; the
// preferences file is rewritten when the window closes. Not modal.
class PrefWin : public QWidget {
    Q_OBJECT
public:
    // A member of the label array.
    class ST : public QLabel {
    public:
        ST(int index, QWidget* parent) : QLabel(parent), Index(index) {}
        const int Index;
    };
    // A member of the option-box array.
    class ECcom : public QComboBox {
    public:
        ECcom(int index, QWidget* parent) : QComboBox(parent), Index(index) {}
        const int Index;
    };

    // The session's window, made on first use; closing releases it.
    static PrefWin* Of(EditSession& session);
    // The window if one is open (null otherwise).
    static PrefWin* Existing();
    // Shows the window and brings it forward.
    static void ShowMe(EditSession& session);

    QTabWidget* TabPanel1() const { return tab_; }
    ECcom* Eccom(int member) const;
    QPushButton* PushButton1() const { return ok_; }

    void PushButton1Action();
    void ECcomChange(ECcom* box);
    void EventActivate();
    void EventClose();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    EditSession* session_ = nullptr;
    PrefWin();
    ECcom* box(int member, const QRect& place);

    QTabWidget* tab_ = nullptr;
    ST* st_[2] = {};
    ECcom* ec_[3] = {};
    QPushButton* ok_ = nullptr;
    bool loading_ = false;
};
