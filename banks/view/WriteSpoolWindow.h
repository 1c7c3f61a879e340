#pragma once
#include "banks/WriteSpool.h"
#include "model/view/WindowOwner.h"
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;
class QListWidget;

// The write spool's window: two heading lines, More / Cancel / OK, and in the expanded
// window the interval slider, the progress list and DONE. Plain box, no title bar.
class WriteSpoolWindow : public QDialog, private WriteSpoolView {
public:
    explicit WriteSpoolWindow(EditSession& session, QWidget* parent = nullptr);

    // Makes the window (owner holds it while Run waits), lets fill queue into its spool, shows
    // it modally, returns when closed.
    static void Run(WindowOwner<WriteSpoolWindow>& owner, EditSession& session, const std::function<void(WriteSpool&)>& fill);

    WriteSpool& Spool() { return spool_; }
    const WriteSpool& Spool() const { return spool_; }
    QPushButton* PushOK() const { return pushOK_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    WriteSpool spool_;
    QLabel* labelA_ = nullptr;
    QLabel* labelB_ = nullptr;
    QPushButton* pushMORE_ = nullptr;
    QPushButton* pushCAN_ = nullptr;
    QPushButton* pushOK_ = nullptr;
    QLabel* intervalLabel_ = nullptr;
    QSlider* intervalSlider_ = nullptr;
    QPushButton* intervalButton_ = nullptr;
    QListWidget* sentList_ = nullptr;
    QPushButton* butDone_ = nullptr;
    void SetLabelA(const std::string& text) override;
    void SetLabelB(const std::string& text) override;
    void ClearList() override;
    void AddRow(const std::string& text) override;
    void ShowDone(bool on) override;
    void SetIntervalCaption(const std::string& text) override;
    void Close() override;
};
