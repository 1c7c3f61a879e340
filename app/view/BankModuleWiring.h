#pragma once
#include <QtCore/QObject>
#include <QtCore/QTimer>

class BankWindowOwners;
class BankWindowPanels;
class EditSession;

// The bank lists of one session, wired while this lives: their redraw after the bank memory
// changed, the exchange mark's timer, and what they tell the bank window's panels and views
// and the write window (the windows of owners). The bank window's own lists are connected
// where that window is wired.
class BankModuleWiring final : public QObject {
public:
    BankModuleWiring(EditSession& session, BankWindowPanels& panels, BankWindowOwners& owners);
    BankModuleWiring(const BankModuleWiring&) = delete;
    BankModuleWiring& operator=(const BankModuleWiring&) = delete;

private:
    void RefreshAll();
    void UpdateCaptions();
    void WriteDialogSetCategory(int category);

    EditSession& session_;
    BankWindowPanels& panels_;
    BankWindowOwners& owners_;
    // A whole bank received or loaded announces 128 slots: the lists redraw once, when the
    // event loop next turns.
    QTimer redraw_;
    // The exchange timer (one shot, 500 ms, the child named ExchangeTimer): an exchange marks
    // its slots until it ends.
    QTimer exchange_;
};
