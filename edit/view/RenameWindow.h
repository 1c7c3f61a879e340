#pragma once
#include "edit/RenameRules.h"
#include "model/view/WindowOwner.h"
#include <QtWidgets/QDialog>
#include <QtCore/QPointer>

class EditSession;
class EditorLinks;
class QLabel;
class QLineEdit;
class QPushButton;
class Program;

// The rename dialog: name field and, for programs of the bank memory, snapshots and the edit
// program, the category with its pop-up. OK writes both back, Cancel writes nothing. Each
// opening makes a fresh dialog and keeps it in the owner given; the entry points return as soon
// as it is shown. A closed dialog leaves its owner at once, its deletion may still be pending.
class RenameWindow : public QDialog {
    Q_OBJECT
public:
    // OK sends and the category pop-up shows through links.
    RenameWindow(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links, RenameRules::Targets& targets,
                 QWidget* parent = nullptr);

    static RenameWindow* SetRename(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                                   RenameRules::Targets& targets, const std::shared_ptr<Program>& program, int bank, int index,
                                   ProgramPlace place);
    static RenameWindow* SetRenameLib(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                                      RenameRules::Targets& targets, int category, int index);
    static RenameWindow* SetRenamePhan(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                                       RenameRules::Targets& targets, int row);

    QLabel* CategoryLabel() const { return categoryLabel_; }
    const RenameRules::State& State() const { return state_; }

    void CancelClicked();
    void OkClicked();
    void CategMouseDown();
    void CategoryCaptionMouseDown();
    // The category pop-up's choice for this dialog.
    void SetCategory(int category);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static RenameWindow* Fresh(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links,
                               RenameRules::Targets& targets);
    void Fill(const RenameRules::State& state);

    WindowOwner<RenameWindow>& owner_;
    EditSession& session_;
    EditorLinks& links_;
    RenameRules::Targets& targets_;
    RenameRules::State state_;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLabel* categoryLabel_ = nullptr;
    QLabel* categ_ = nullptr;
};
