#pragma once
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

class QWidget;

// The texts a window shows the user, read through its widgets' own accessors (never from what
// was painted, so neither fonts nor the display change them), and their comparison with the
// texts as written.
namespace WindowTexts {
struct Shown {
    // What carries the text: "title", "label", "button", "choice" (a choice box's rows, joined
    // by " | "), "tab", "menu" for a menu bar's menu and "menu <its title>" for each item of a
    // menu, "drawn" for a drawn control's caption.
    QString Kind;
    QString Text;
    const QWidget* Widget = nullptr;
};

// In the order the window made its widgets: its title, then what each widget shown in it
// reads. A text shortened with "…" is read whole from its tooltip; "&" marks no text.
std::vector<Shown> Of(QWidget* window);

// Each difference between what the window shows and the texts as written, naming the widget;
// empty when they agree.
QStringList Differences(const std::vector<Shown>& shown, const std::vector<Shown>& written, const QWidget* window);

// shown in the form of the table of texts as written.
QString AsTable(const std::vector<Shown>& shown);
}
