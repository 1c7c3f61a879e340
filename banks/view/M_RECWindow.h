#pragma once

class EditSession;
#include "banks/M_REC.h"
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank receive window; one instance at a time, shown without blocking its opener.
class M_RECWindow : public QDialog, private BankReceiveView {
public:
    // The open window, created on first use (and after it closed).
    static M_RECWindow* Instance(EditSession& session);
    static M_RECWindow* Existing();

    M_REC Receive;
    QPushButton* StartCom;
    QLabel* Stat;
    QLabel* SSPanel1;
    QProgressBar* PBar;
    QPushButton* PushButton1;
    QSlider* HScroll1;
    QLabel* SType;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit M_RECWindow(EditSession& session, QWidget* parent = nullptr);

    void SetHeading(const std::string& text) override;
    void SetStat(const std::string& text) override;
    void SetPause(const std::string& text) override;
    void SetProgressMax(int max) override;
    void SetProgress(int value) override;
    void SetSlider(int n) override;
    void Close() override;
    EditSession& session_;
};
