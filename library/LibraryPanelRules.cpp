/*
 * Works out layout numbers, help texts and category choices for a library panel, and starts the
 * copy of bank programs into the library. The functions keep no state: each computes from its
 * arguments, the session and the library. Both the bank-to-library help text and the copy itself
 * look up rows through BankProgram and choose a category through OwnCategory, so the text and a
 * sorted copy agree on where a program goes.
 */
#include "library/LibraryPanelRules.h"
#include "model/EditSession.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "model/RunState.h"
#include "model/Program.h"
#include <QtCore/QString>
#include <algorithm>
#include <cmath>

namespace LibraryPanelRules {
namespace {
std::string Letter(int bank) { return std::string(1, char(65 + bank)); }

std::string Upper(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

// Gives null for a row or bank out of bounds, an empty slot or a block that is not 256 bytes long,
// so callers need one check only. The pointer is borrowed and does not keep the program alive.
const Program* BankProgram(const EditSession& session, int bank, int row)
{
    if (bank < 0 || bank > RunState::BankBound || row < 0 || row > RunState::ProgramBound)
        return nullptr;
    const auto& p = session.Slot(bank, row);
    return p && p->Data() && p->Data()->size() == 256 ? p.get() : nullptr;
}
}

Placement Place(int panelHeight, int prgLeft, int prgWidth, int arrowWidth, int boxWidth)
{
    Placement p;
    p.ArrowsLeft = prgLeft + prgWidth + 16;
    const int boxLeft = p.ArrowsLeft + arrowWidth + 16;
    const int room = panelHeight - BoxesTop;
    int pitch = BoxPitch;
    if (room < OneColumnHeight() - BoxesTop) {
        // Spreads the 31 steps between box tops over what is left after one full box. A panel of
        // 700 leaves a room of 680, so the pitch is 660 / 31 = 21 and the boxes keep their height
        // of 20.
        pitch = (room - BoxHeight) / 31;
        if (pitch <= BoxHeight) {
            // Boxes a pixel apart, as high as the room shares out (a line of the box's text
            // still fits at the bank window's smallest height).
            pitch = std::max(room + 1, 0) / 32;
            // 32 boxes with 31 one-pixel gaps take 32 * pitch - 1 pixels, hence the room + 1
            // above. A panel of 500 has a room of 480: pitch 481 / 32 = 15, height 14, and the
            // last box ends at 20 + 15 * 31 + 14 = 499.
            p.BoxHeight = pitch - 1;
        }
    }
    for (int i = 0; i < 32; ++i) {
        p.BoxLeft[size_t(i)] = boxLeft;
        p.BoxTop[size_t(i)] = BoxesTop + pitch * i;
    }
    p.LibLeft = boxLeft + boxWidth + 24;
    return p;
}

int PrgGridHeight(int panelHeight, int statHeight, int prgTop, int rowHeight)
{
    if (rowHeight <= 0)
        return 0;
    const double space = double(panelHeight - statHeight - prgTop);
    // Drops the part row: a space of 640 with rows of 18 gives 35 rows, so 630. A negative space
    // ends as 0 below.
    const int rows = int(std::trunc(space / double(rowHeight)));
    return std::max(rows, 0) * rowHeight;
}

std::string RecvTag(int bank, const std::string& synth) { return "Receive " + Letter(bank) + " from " + synth; }
std::string TransTag(int bank, const std::string& synth) { return "Transmit " + Letter(bank) + " to " + synth; }

std::string CategoryName(const std::string& typed)
{
    if (typed.size() < 2)
        return {};
    return typed.substr(0, 20);
}

std::vector<std::string> CatMenuTexts(const ProgramLibrary& lib, int category)
{
    std::vector<std::string> t(9);
    const std::string name = lib.CategoryLabel(category);
    if (lib.CopyCount() > 0)
        t[MenuPaste] = "Paste: " + lib.CopyRangeString(true);
    if (lib.GetCatSize(category) > 0)
        t[MenuClear] = "Clear " + name + " Category";
    t[MenuRename] = "Rename -" + name + "- Category";
    const std::string def = ProgramLibrary::DefaultCategory(category);
    if (name != def)
        t[MenuReset] = "Reset Category Name to -" + def + "-";
    return t;
}

int OwnCategory(int categoryByte) { return categoryByte >= 0 && categoryByte < ProgramLibrary::CatCount ? categoryByte : 0; }

std::string ToLibTag(const EditSession& session, const ProgramLibrary& lib, int bank, const std::vector<int>& selected)
{
    if (selected.empty())
        return "Copy Presets from Bank to Library. No presets selected.";
    int shared = -1;
    bool mixed = false;
    // Rows without a usable program are skipped and do not count as a category. Categories 3, 3
    // and 5 set mixed; 3, 3 and an empty slot name category 3 alone.
    for (int r : selected) {
        const Program* p = BankProgram(session, bank, r);
        if (!p)
            continue;
        const int c = OwnCategory(p->Cat());
        if (shared < 0)
            shared = c;
        else if (c != shared)
            mixed = true;
    }
    if (shared < 0)
        return "Copy Presets from Bank to Library. ";
    if (!mixed)
        return "Copy selected Presets from Bank to " + Upper(lib.CategoryLabel(shared)) + " category.";
    return "Copy selected Presets from Bank to their own categories or to " + Upper(lib.CategoryLabel(0)) + " category.";
}

std::string ToBankTag(int bank, bool librarySelection)
{
    return "Copy selected Library Presets to " + Letter(bank) + (librarySelection ? " category." : " - no Presets selected.");
}

bool AddFromBankToLib(EditSession& session, ProgramLibrary& lib, int bank, const std::vector<int>& selected)
{
    if (selected.empty())
        return false;
    if (selected.size() == 1) {
        const Program* p = BankProgram(session, bank, selected.front());
        if (!p)
            return false;
        LibraryCommands::FunAddProgram(lib, p->GetData(), OwnCategory(p->Cat()));
        return true;
    }
    const int answer = lib.Dialogs().AskYesNoCancel("Sort programs into corresponding library categories?");
    if (answer != 1 && answer != 2)
        return false;
    // Several rows: the shown category stays (FunAddProgramsFromBankToLib moves it for one only).
    const std::vector<int64_t> rows(selected.begin(), selected.end());
    // The last argument picks the target: -1 sorts each program by its own category, 0 puts them
    // all in the first one.
    LibraryCommands::FunAddProgramsFromBankToLib(session, lib, rows, bank, answer == 1 ? -1 : 0);
    return true;
}
}
