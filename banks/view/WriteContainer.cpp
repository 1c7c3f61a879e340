/*
 * Builds the name field, captions and category label that both write panels show, and keeps the
 * chosen category number. The program list is only declared here: a derived panel must create
 * programCombo_ before FitProgramList runs. Presses on the category label come in through the
 * event filter and open the menu, whose choice returns through SetCategory.
 */
#include "banks/view/WriteContainer.h"
#include "model/view/EditorFonts.h"
#include "controls/view/SkinnedList.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/view/TextFit.h"
#include "model/view/ProgramNameValidator.h"
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {
QFont Helvetica(int pixels, bool bold = false)
{
    QFont f = EditorFonts::Named("Helvetica");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h, const char* colour)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setFont(Helvetica(12));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}
}

WriteContainer::WriteContainer(EditSession& session, std::function<void()> openCategoryMenu, const Look& look,
                               QWidget* parent)
    : QWidget(parent), session_(session), openCategoryMenu_(std::move(openCategoryMenu))
{
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName("NameEdit");
    nameEdit_->setGeometry(100, 0, 288, 24);
    nameEdit_->setFont(Helvetica(14, true));
    nameEdit_->setToolTip("Enter new patch name here");
    ProgramNameValidator::Hold(nameEdit_);
    nameEdit_->setStyleSheet(QStringLiteral("color: %1; background: %2; font-weight: bold;")
                                .arg(QLatin1String(look.NameText), QLatin1String(look.NameGround)));
    nameLabel_ = MakeLabel(this, "New Name:", 20, 4, 70, 16, look.NameCaption);
    destinationLabel_ = MakeLabel(this, "Destination:", 20, look.DestinationTop, 72, 15, look.DestinationCaption);
    categ_ = new QLabel("Category", this);
    categ_->setObjectName("Categ");
    categ_->setGeometry(155, 29, 155, 22);
    categ_->setFont(Helvetica(12, true));
    // Orange on the window's near-black in either appearance, so it stays readable.
    categ_->setStyleSheet("color: #FF9200; font-weight: bold;");
    // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
    categ_->installEventFilter(this);
    categoryLabel_ = MakeLabel(this, "Program Category:", 20, 29, 115, 22, look.CategoryCaption);
}

void WriteContainer::SetCategory(int category)
{
    // The number is what gets stored with the program; the label only shows its name.
    category_ = category;
    categ_->setText(QString::fromStdString(session_.Library().CategoryName(category)));
    TextFit::Control(categ_);
}

void WriteContainer::FitProgramList(int top)
{
    const int r = 22;
    // Whole rows of 22 pixels plus 2: a height of 488 with top 150 leaves 332, so 15 rows and a
    // list 332 high. In a panel too short for one row, n is held at 0 and the list is 2 high.
    const int n = std::max(0, int((height() - top - 6) / double(r)));
    programCombo_->setGeometry(programCombo_->x(), top, programCombo_->width(), n * r + 2);
    // The chosen row stays in sight when the list gets shorter.
    if (QTreeWidgetItem* chosen = programCombo_->topLevelItem(programCombo_->ListIndex()))
        programCombo_->scrollToItem(chosen);
}

bool WriteContainer::eventFilter(QObject* o, QEvent* e)
{
    if (o == categ_ && e->type() == QEvent::MouseButtonPress) {
        // Calling an empty std::function throws, hence the test. The press is consumed either way.
        if (openCategoryMenu_)
            openCategoryMenu_();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
