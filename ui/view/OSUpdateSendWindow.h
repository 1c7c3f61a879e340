#pragma once
#include "ui/OSUpdateTransfer.h"
#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The OS update transmit window: "Start" sends MidiSetup::OsUpdateData to the instrument,
// holds for the line time, asks the instrument to identify itself and closes.
class OSUpdateSendWindow : public QDialog, private OSUpdateTransfer::Window {
    Q_OBJECT
public:
    explicit OSUpdateSendWindow(EditSession& session);

    // Shows a fresh window modally; returns, when it has closed, what the user is to be told.
    static std::string ShowModal(EditSession& session);

    OSUpdateTransfer& Core() { return core_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetStatus(const std::string& text) override;
    void DisableStart() override;
    void HideCancel() override;
    void ArmSendDelay(int ms) override;
    void ArmTimerE(int ms) override;
    void CloseWindow() override;

    OSUpdateTransfer core_;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* sendDelay_ = nullptr;
    QTimer* timerE_ = nullptr;
    QLabel* stat_ = nullptr;
};
