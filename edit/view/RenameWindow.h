#pragma once
#include "edit/RenameRules.h"
#include <QtWidgets/QDialog>
#include <QtCore/QPointer>

class EditSession;
class QLabel;
class QLineEdit;
class QPushButton;
class Program;

// The rename dialog: name field and, for programs of the bank memory, snapshots and the edit
// program, the category with its pop-up. OK writes both back, Cancel writes nothing. Each
// opening makes a fresh dialog; the entry points return as soon as it is shown.
class RenameWindow : public QDialog {
    Q_OBJECT
public:
    RenameWindow(EditSession& session, RenameRules::Targets& targets, QWidget* parent = nullptr);

    // The dialog that is open now (null when none).
    static RenameWindow* Current();
    static RenameWindow* SetRename(EditSession& session, RenameRules::Targets& targets, std::shared_ptr<Program> program,
                                   int bank, int index, const std::string& mode);
    static RenameWindow* SetRenameLib(EditSession& session, RenameRules::Targets& targets, int category, int index,
                                      const std::string& mode);
    static RenameWindow* SetRenamePhan(EditSession& session, RenameRules::Targets& targets, int row);

    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* OkButton() const { return ok_; }
    QLineEdit* NameEdit() const { return text_; }
    QLabel* CategoryLabel() const { return categoryLabel_; }
    QLabel* Categ() const { return categ_; }
    const RenameRules::State& State() const { return state_; }

    void CancelClicked();
    void OkClicked();
    void CategMouseDown();
    void Categ1MouseDown();
    // The category pop-up's choice in mode "RN".
    void SetCategory(int category);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static RenameWindow* Fresh(EditSession& session, RenameRules::Targets& targets);
    void Fill(const RenameRules::State& state);

    EditSession& session_;
    RenameRules::Targets& targets_;
    // Closed (its deletion may still be pending): no longer the open one.
    bool closed_ = false;
    RenameRules::State state_;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLabel* categoryLabel_ = nullptr;
    QLabel* categ_ = nullptr;
};
