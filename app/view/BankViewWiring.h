#pragma once
#include <memory>

class BankPanelViews;
class BankViewLinks;
class EditSession;
class EditorLinks;
class ProgramDrag;
class ProgramLibrary;

// The bank window's bank view connected to the rest of the editor: the program drag controller
// behind the bank lists, which drag texts the lists take, their menus and the category view.
namespace BankViewWiring {
// What the bank view (BankViewPanel and its bank lists) of session is made with: its drags go
// through drag, its paste text comes from library's copy buffer, its program commands go
// through links, its category view is kept in panels.
std::unique_ptr<BankViewLinks> MakeBankView(EditSession& session, ProgramDrag& drag, ProgramLibrary& library, EditorLinks& links,
                                            BankPanelViews& panels);
}
