#pragma once
#include "midi/TrafficLogView.h"
#include <QtWidgets/QWidget>
#include <string>

class Debug;
class QPlainTextEdit;
class QPushButton;

// The MIDI traffic log on screen: the log text with Copy and Clear.
class DebugWindow : public QWidget {
public:
    // The log's window as the connection that keeps the log is handed it: a new log shows its
    // window at once; the window goes with the log.
    class LogView final : public TrafficLogView {
    public:
        void Created(Debug& log) override;
        void Closed(Debug& log) override;
    };

    static DebugWindow* Current();
    // The window showing model (any log's for null); none once it was detached.
    static DebugWindow* Showing(const Debug* model);

    explicit DebugWindow(Debug& model);
    ~DebugWindow() override;
    void Refresh();
    void Detach();
    // The log drawn; none once detached.
    const Debug* Shown() const { return model_; }

    QPushButton* BevelButton1 = nullptr; // Copy
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* BevelButton2 = nullptr; // Clear

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Debug* model_;
    bool refreshing_ = false;
    std::string shown_; // the text the text area holds

};
