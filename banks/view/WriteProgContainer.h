#pragma once
#include <QWidget>
#include <functional>

class EditSession;
class QLabel;
class QLineEdit;
class SkinnedList;

// The write dialog's bank panel: new name, category, destination bank and slot. Action
// renames and recategorises the edit program and writes it into the chosen slot.
class WriteProgContainer : public QWidget {
public:
    // openCategoryMenu: what a press on the category label opens (the editor's category menu).
    WriteProgContainer(EditSession& session, std::function<void()> openCategoryMenu, QWidget* parent = nullptr);

    int Category = 0;
    QLineEdit* NameEdit;
    QLabel* Label3;
    QLabel* Label1;
    SkinnedList* ProgramCombo;
    QLabel* Categ;
    QLabel* Categ11;
    SkinnedList* BankCombo;

    // Takes the edit program's name and category and the current bank and program.
    void Fill();
    void SetCategory(int category);
    void LayOutControls();
    // False when no slot is chosen: then nothing is stored or sent.
    bool Action();
    void ComboBnkChange();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    EditSession& session_;
    std::function<void()> openCategoryMenu_;
};
