#pragma once
#include "model/view/WindowOwner.h"
#include <QtWidgets/QWidget>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class GeneratorServices;
class Program;

// The small floating "Add To Librarian:" dialog: a copy of a program on its way into the
// library, its name (editable) and its library category (chosen from a pop-up of the
// library's categories). OK adds the copy, under the name and category shown, to the
// library; Cancel closes. Not modal; one instance at a time.
class AddToWin : public QWidget {
    Q_OBJECT
public:
    // owner's open window, else a new one kept there, shown, made with the editor's services.
    static AddToWin* Open(WindowOwner<AddToWin>& owner, std::shared_ptr<GeneratorServices> links);

    // The category the copy is added under, and the copy itself (null before AddToLib).
    int64_t Category() const { return category_; }
    const Program* Copy() const { return copy_.get(); }

    QLabel* CategoryLabel() const { return categoryLabel_; }

    // Fills the dialog from a copy of the program and shows it centred.
    void AddToLib(const Program& program);
    // The category pop-up at the mouse; a choice sets the category and the label.
    void PopCategoryMenu();
    void CancelClicked();
    void OkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AddToWin(std::shared_ptr<GeneratorServices> links);
    std::string CategoryName(int64_t category) const;
    std::shared_ptr<GeneratorServices> links_;
    int64_t category_ = 0;
    std::shared_ptr<Program> copy_;
    QLabel* titleLabel_;
    QLineEdit* nameEdit_;
    QLabel* categ_;
    QLabel* categoryLabel_;
    QPushButton* cancel_;
    QPushButton* ok_;
};
