/*
 * Lists the names of the user banks' programs and turns a chosen row back into a bank and program.
 * PrepareSearch fills the row tables first; FindSelected then maps a text to a row, and Search
 * selects that row's program on the instrument.
 */
#include "banks/ProgramSearchList.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "midi/BankSelection.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include <QtCore/QString>

namespace {
std::string StoredName(const EditSession& session, int bank, int program)
{
    // An empty slot still gets a row, with an empty text, so the later rows keep their positions.
    const auto& p = session.Slot(bank, program);
    return p && p->Data() ? ProgramNameText::ShownUtf8(p->TrimName()) : std::string();
}
}

std::vector<std::string> ProgramSearchList::PrepareSearch(Scope scope)
{
    std::vector<std::string> rows;
    scope_ = scope;
    if (scope == Scope::UserBanks) {
        size_t j = 0;
        for (int b = 0; b <= ProgramReceive::BankCount(session_.Profile()); ++b) {
            for (int p = 0; p <= 127 && j < size_t(Capacity); ++p, ++j) {
                // Bank 2, program 5 becomes 2005; Search splits it again into 2005 / 1000 = 2 and
                // 2005 - 2000 = 5.
                rowKeys_[j] = int64_t(b) * 1000 + p;
                rowTexts_[j] = StoredName(session_, b, p);
                rows.push_back(rowTexts_[j]);
            }
        }
    }
    // With no rows this is -1, which keeps FindSelected from matching texts left by an earlier
    // preparation.
    listUBound_ = int64_t(rows.size()) - 1;
    return rows;
}

int64_t ProgramSearchList::FindSelected(const std::string& text) const
{
    if (text.empty())
        return -1;
    const QString wanted = QString::fromStdString(text);
    for (int64_t r = 0; r <= listUBound_ && r < Capacity; ++r) {
        if (QString::compare(QString::fromStdString(rowTexts_[size_t(r)]), wanted, Qt::CaseInsensitive) == 0)
            return r;
    }
    return -1;
}

std::optional<ProgramSearchList::Found> ProgramSearchList::Search(int64_t row)
{
    if (row < 0 || row >= Capacity)
        return std::nullopt;
    const int64_t key = rowKeys_[size_t(row)];
    // Turning the search off does not clear the keys, so the scope has to be checked here.
    if (scope_ == Scope::Off)
        return std::nullopt;
    const int64_t bank = key / 1000;
    const int64_t program = key - 1000 * bank;
    if (bank > RunState::BankBound || program > RunState::ProgramBound)
        return std::nullopt;
    BankSelection::SelectBankProgram(session_, int(bank), int(program), true);
    return Found{bank, program, StoredName(session_, int(bank), int(program))};
}

// Return (13) closes the search, while escape (27), the arrows and negative codes do not.
bool ProgramSearchList::ClosesSearch(int code) { return code == 127 || (code >= 0 && code < 20); }
