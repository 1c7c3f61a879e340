#pragma once

// Connects the bank window's panels to the rest of the editor: the program drag controller
// behind the bank lists, which drag texts the lists take, the tool bar's on-line indicator
// and its way back to the main editor window.
void Wire_BankPanels();
