#pragma once
#include "banks/BankTransmit.h"
#include "model/view/WindowOwner.h"
#include <QDialog>

class EditSession;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank transmit window; one instance at a time, shown without blocking its opener.
class BankTransmitWindow : public QDialog, private BankTransmitView {
public:
    // The window owner holds, made when it holds none (and after it closed).
    static BankTransmitWindow* Open(WindowOwner<BankTransmitWindow>& owner, EditSession& session);

    BankTransmit Transmit;
    QPushButton* StartButton;
    QLabel* Stat;
    QLabel* DelTimeCap;
    QProgressBar* PBar;
    QPushButton* CloseButton;
    QSlider* DelTime;
    QLabel* SendCap;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    explicit BankTransmitWindow(EditSession& session, QWidget* parent = nullptr);
    EditSession& session_;

    void SetHeading(const std::string& text) override;
    void SetStat(const std::string& text) override;
    void SetDelayCaption(const std::string& text) override;
    void SetProgress(int value) override;
    void Started() override;
    void Close() override;
};
