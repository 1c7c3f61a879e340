#pragma once
class BankViewLinks;

// The bank window's bank view connected to the rest of the editor: the program drag controller
// behind the bank lists, which drag texts the lists take, their menus and the category view.
namespace Wire_BankPanelsLinks {
// What the bank view (PRBK_cont and its bank lists) is made with.
BankViewLinks& BankView();
}
