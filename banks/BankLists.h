#pragma once
#include "banks/BankModuleServices.h"
#include "model/CategoryTarget.h"
#include "model/ValueCaptions.h"
#include <memory>
#include <string>

class BankWindows;
class EditSession;
struct BankExchange;
class Program;

// Exchange of two programs of the bank memory, the one refresh of the bank views, the
// current-bank change and the bank lists' two pop-up menus. The row drag's own values
// (its drag item and the click-or-drag flag) are kept by the grids, in GridDrag.
namespace BankLists {
// The exchange's sources and copies are the session's (EditSession::Exchange).

void ExchangeSetSourceA(BankExchange& exchange, int bank, int slot);
void ExchangeSetSourceB(BankExchange& exchange, int bank, int slot);
bool IsExchangeReady(BankExchange& exchange);
std::string ExchangeTwoProgNames(EditSession& session);
// Swaps the two programs in the bank memory and writes both slots, slot B first.
void ExchangeExecute(EditSession& session);
void DisplayBanks(BankWindows& views);

// Item tags of the row menu.
enum RowMenuTag { TagCopy = 1, TagPaste = 2, TagRename = 4, TagSave = 5, TagLoad = 6, TagInitialize = 7,
                  TagExchange = 77 };
// Builds the row menu of (bank, slot); makes the row exchange source B on the way.
// The copy buffer's text comes from services.
ValueCaptions::MenuItem BuildProgBankMenu(EditSession& session, BankModuleServices& services, const std::string& name, int bank,
                                          int slot);
// Pops up the row menu at the mouse and runs the chosen item through services.
void ProgBankMenu(EditSession& session, BankModuleServices& services, const std::string& name, int bank, int slot);
// Category menu of categories 0..25; the chosen category goes to the program at (bank, slot),
// which is written, or to the write window; any other target takes none.
void PopCatMenu(EditSession& session, CategoryTarget target, int bank, int slot);
}
