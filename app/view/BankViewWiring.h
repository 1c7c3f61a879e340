#pragma once
#include <memory>

class App;
class EditorLinks;
class BankViewLinks;
class BankPanelViews;

// The bank window's bank view connected to the rest of the editor: the program drag controller
// behind the bank lists, which drag texts the lists take, their menus and the category view.
namespace BankViewWiring {
// What the bank view (BankViewPanel and its bank lists) of app's session is made with; its
// program commands go through links, its category view is kept in panels.
std::unique_ptr<BankViewLinks> MakeBankView(App& app, EditorLinks& links, BankPanelViews& panels);
}
