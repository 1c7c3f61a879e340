#pragma once
#include <QWidget>
#include <functional>

class EditSession;
class QLabel;
class QLineEdit;
class SkinnedList;

// What the write dialog's two panels share: the new name, the category (a press on it opens
// the category menu), the destination caption and the program list that fills the panel's
// foot. Each panel adds its bank list and what it stores.
class WriteContainer : public QWidget {
public:
    // The panel's colours: the name field's text and ground, then the three captions'.
    struct Look {
        const char* NameText;
        const char* NameGround;
        const char* NameCaption;
        const char* DestinationCaption;
        const char* CategoryCaption;
        int DestinationTop;
    };

    int Category() const { return category_; }
    QLabel* CategoryLabel() const { return categoryLabel_; }
    SkinnedList* ProgramCombo() const { return programCombo_; }

    void SetCategory(int category);

protected:
    int category_ = 0;
    QLineEdit* nameEdit_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* destinationLabel_ = nullptr;
    QLabel* categ_ = nullptr;
    QLabel* categoryLabel_ = nullptr;
    SkinnedList* programCombo_ = nullptr;

    // openCategoryMenu: what a press on the category opens (the editor's category menu).
    WriteContainer(EditSession& session, std::function<void()> openCategoryMenu, const Look& look, QWidget* parent);
    // The program list fills the panel from top down to whole rows.
    void FitProgramList(int top);
    bool eventFilter(QObject* o, QEvent* e) override;

    EditSession& session_;

private:
    std::function<void()> openCategoryMenu_;
};
