#include "app/view/ShippedFileDialogs.h"
#include "app/view/DialogParent.h"
#include "model/FileTypes.h"
#include <QFileDialog>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace {
// Dialog filter text made from a file type ("Virir Program (*.m_p *.syx)").
QString FilterFor(const FileType* type)
{
    if (!type)
        return {};
    return QString::fromStdString(type->FilterText());
}

// The file dialog (where the toolkit draws its own) wide enough for the longest file type and
// a file's whole size, kind and date beside its name.
void FitFileDialog(QFileDialog& dialog)
{
    constexpr int Width = 900, Height = 560;
    dialog.resize(std::max(dialog.width(), Width), std::max(dialog.height(), Height));
    // Its grip would stand over the corner of the button beside it; the window resizes by its frame.
    dialog.setSizeGripEnabled(false);
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* columns = files->header();
        columns->setStretchLastSection(false);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < columns->count(); ++c)
            columns->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
}
}

std::optional<std::string> ShippedFileDialogs::Choose(bool save, const std::string& title, const FileType* filter,
                                                      const std::string& name)
{
    QFileDialog dialog(over_.Window(), QString::fromStdString(title), QString::fromStdString(name),
                       FilterFor(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    FitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return std::nullopt;
    return chosen.constFirst().toStdString();
}
