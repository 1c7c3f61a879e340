/*
 * Runs a small tool window that takes a copy of a program, lets its name and category be changed,
 * and on OK hands the result to the library. Open finds or makes the window, AddToLib then loads
 * it, and category_ carries the choice from the pop-up menu to OkClicked. Cancel and OK both close
 * the window, and closing deletes it, so a pointer to it must not be used after that.
 */
#include "generators/view/AddToWin.h"
#include "model/view/ProgramNameValidator.h"
#include "model/ProgramNameText.h"
#include "model/view/EditorFonts.h"
#include "model/view/EditorName.h"
#include "model/view/TextFit.h"
#include "generators/GeneratorServices.h"
#include "model/Program.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <algorithm>

namespace {
QFont SystemFont(int size, bool bold = false)
{
    QFont f = EditorFonts::System();
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}
}

AddToWin* AddToWin::Open(WindowOwner<AddToWin>& owner, std::shared_ptr<GeneratorServices> links)
{
    // A window that is already open keeps the services it was made with; the links passed in are
    // then dropped.
    if (AddToWin* open = owner.Window())
        return open;
    // Closing the window deletes it, which empties its owner.
    auto* window = new AddToWin(std::move(links));
    owner.Slot() = window;
    window->show();
    return window;
}

AddToWin::AddToWin(std::shared_ptr<GeneratorServices> links)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint), links_(std::move(links))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(291, 110);
    // No title of its own: the editor's name, not the file name the window system puts there.
    setWindowTitle(EditorName::Text());

    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("CancelButton");
    cancel_->setGeometry(71, 83, 69, 22);
    QFont arial = EditorFonts::Named("Arial");
    arial.setPixelSize(11);
    cancel_->setFont(arial);
    connect(cancel_, &QPushButton::clicked, this, &AddToWin::CancelClicked);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OkButton");
    ok_->setGeometry(152, 83, 69, 22);
    ok_->setFont(arial);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &AddToWin::OkClicked);

    titleLabel_ = new QLabel("Add To Librarian:", this);
    titleLabel_->setObjectName("TitleLabel");
    titleLabel_->setGeometry(42, 8, 209, 20);
    titleLabel_->setFont(SystemFont(12));
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName("NameEdit");
    nameEdit_->setGeometry(42, 29, 209, 23);
    nameEdit_->setFont(SystemFont(12));
    ProgramNameValidator::Hold(nameEdit_);
    // The window is a plain QWidget, not a QDialog, so Return in the name field reaches OK through
    // this connection.
    connect(nameEdit_, &QLineEdit::returnPressed, this, &AddToWin::OkClicked);

    categ_ = new QLabel("Category", this);
    categ_->setObjectName("Categ");
    categ_->setGeometry(163, 55, 108, 20);
    categ_->setFont(SystemFont(12, true));
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    // Dark: the other labels' colour, the palette's text colour.
    if (!dark)
        categ_->setStyleSheet("color: #000040");
    // A QLabel has no clicked signal, so presses on both category labels are caught in
    // eventFilter.
    categ_->installEventFilter(this);
    categoryLabel_ = new QLabel("Program Category:", this);
    categoryLabel_->setGeometry(40, 55, 111, 20);
    categoryLabel_->setFont(SystemFont(12));
    categoryLabel_->installEventFilter(this);
    TextFit::Children(this);
}

// A press with any mouse button opens the menu. The event still goes to the base class afterwards,
// so the label receives it as well.
bool AddToWin::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == categ_ || watched == categoryLabel_) && event->type() == QEvent::MouseButtonPress)
        PopCategoryMenu();
    return QWidget::eventFilter(watched, event);
}

// May be called again while the window is open: the new copy, name and category replace those
// shown. If the copy is not whole, the name stays empty, the category is 0 and OkClicked adds
// nothing.
void AddToWin::AddToLib(const Program& program)
{
    copy_ = std::make_shared<Program>();
    if (program.Data())
        copy_->SetData(program.GetData());
    titleLabel_->setText("Add To Librarian:");
    category_ = copy_->IsWhole() ? copy_->Cat() : 0;
    // A byte that names none of the 32 categories shows, and adds to, the first.
    if (category_ < 0 || category_ > 31)
        category_ = 0;
    nameEdit_->setText(copy_->IsWhole() ? ProgramNameText::Shown(copy_->TrimName()) : QString());
    categ_->setText(QString::fromStdString(CategoryName(category_)));
    categ_->setToolTip({});
    TextFit::Control(categ_);
    // The window may already be open behind others, so it is raised as well as shown.
    show();
    raise();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Centres within the free area: 1920 wide gives (1920 - 291) / 2 = 814. On a screen
        // smaller than the window the difference is negative and the clamp makes it 0, which keeps
        // the top left corner visible. The area's own left and top are added below, since it need
        // not begin at 0.
        const int left = std::clamp((avail.width() - 291) / 2, 0, std::max(avail.width(), 0));
        const int top = std::clamp((avail.height() - 110) / 2, 0, std::max(avail.height(), 0));
        move(avail.left() + left, avail.top() + top);
    }
}

std::string AddToWin::CategoryName(int64_t category) const { return links_->LibraryCategoryName(category); }

void AddToWin::PopCategoryMenu()
{
    std::vector<std::pair<std::string, int64_t>> items;
    // Each item carries its category number as tag, so categories without a name can be left out
    // without shifting the others: if 1 is unnamed, the item after category 0 still returns 2.
    for (int64_t i = 0; i <= 31; ++i) {
        const std::string name = CategoryName(i);
        if (!name.empty())
            items.emplace_back(name, i);
    }
    const std::optional<int64_t> chosen = links_->PopupTagMenu(items);
    // A dismissed menu or a tag outside 0..31 leaves the category and its label as they were.
    if (!chosen || *chosen < 0 || *chosen > 31)
        return;
    category_ = *chosen;
    categ_->setText(QString::fromStdString(CategoryName(category_)));
    categ_->setToolTip({});
    TextFit::Control(categ_);
}

void AddToWin::CancelClicked() { close(); }

// Without a whole copy, or before AddToLib has run, this only closes the window.
void AddToWin::OkClicked()
{
    if (copy_ && copy_->IsWhole()) {
        Program out;
        out.SetData(copy_->GetData());
        // The name as typed, cut or padded to the program's 16 characters.
        std::string name = ProgramNameText::ToBytes(nameEdit_->text());
        // A 4-byte name gets 12 spaces, and one of 20 bytes loses its last 4.
        name.resize(Program::NameLength, ' ');
        out.SetName(name);
        out.SetCat(int(category_));
        // The category goes along twice, inside the program data and as an argument, and both come
        // from category_.
        links_->LibraryAddItem(out.GetData(), category_);
    }
    close();
}
