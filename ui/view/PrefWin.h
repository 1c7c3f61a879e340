#pragma once

class EditSession;
template <class W>
class WindowOwner;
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
    class RowLabel : public QLabel {
    public:
        RowLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {}
        int Index() const { return index_; }

    private:
        const int index_;
    };
    // A member of the option-box array.
    class ChoiceBox : public QComboBox {
    public:
        ChoiceBox(int index, QWidget* parent) : QComboBox(parent), index_(index) {}
        int Index() const { return index_; }

    private:
        const int index_;
    };

    // The owner's window, made on first use; closing releases it.
    static PrefWin* Open(WindowOwner<PrefWin>& owner, EditSession& session);
    // Shows the owner's window and brings it forward.
    static void ShowMe(WindowOwner<PrefWin>& owner, EditSession& session);

    void OkClicked();
    void ChoiceChanged(ChoiceBox* box);
    void EventActivate();
    void EventClose();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    EditSession* const session_;
    explicit PrefWin(EditSession& session);
    ChoiceBox* MakeChoice(int member, const QRect& place);
    // Like margins left and right inside the tab pane; OK under the menus.
    void AlignRows();

    QTabWidget* tabs_ = nullptr;
    RowLabel* rowLabels_[2] = {};
    ChoiceBox* choices_[3] = {};
    QPushButton* ok_ = nullptr;
    bool loading_ = false;
};
