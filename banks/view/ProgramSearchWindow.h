#pragma once
#include "model/view/WindowOwner.h"
#include <QtWidgets/QWidget>
#include <cstdint>
#include <string>

class EditSession;
class QLabel;
class ProgramSearchCombo;
class ToolBarButtonView;

// The search dialog of the bank window: type or pick a program name and the program becomes
// current at once; the status line shows what was found. Closing discards the window; the
// next request builds a new one from the bank memory as it is then.
class ProgramSearchWindow : public QWidget {
    Q_OBJECT
public:
    // The search window owner holds, or a new one (shown, its list prepared from the session's
    // bank memory, the box focused).
    static ProgramSearchWindow* OpenFor(WindowOwner<ProgramSearchWindow>& owner, EditSession& session);


    void ButSendOpenMe();
    void ButSendChanged();
    void SearchBoxPrgFound(int64_t bank, int64_t program, const std::string& name);
    void SearchBoxPrgCloseIt();
    // True when the key (its code as ProgramSearchCombo::KeyCode gives it) closed the window.
    bool EventKeyDown(int code);

protected:
    void EventOpen();
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    explicit ProgramSearchWindow(EditSession& session, QWidget* parent = nullptr);
    EditSession& session_;
    ToolBarButtonView* butSend_ = nullptr;
    QLabel* stat_ = nullptr;
    ProgramSearchCombo* searchBox_ = nullptr;
};
