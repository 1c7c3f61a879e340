#pragma once
#include "banks/view/WriteDialog.h"
#include <memory>

class BankPanelViews;
class BankWindowOwners;
class BankWindowPanels;
class QObject;
class EditSession;
class EditorLinks;
class EditorWindows;
class KeyStatusPopup;
template <class W>
class WindowOwner;
class WritePhantomStore;

// The bank window, its receive and transmit windows and the write dialog (those of owners) as
// the program model of session tells them (connected while the object returned lives), made
// with the bank window's panels and the write dialog's Phantom page; the transmit window and
// the write dialog are children of editor's main window; the write dialog's keys show their
// status in keyStatus's pop-up, its category menu goes through links.
std::unique_ptr<QObject> MakeBankWindows(EditSession& session, EditorLinks& links, EditorWindows& editor, BankWindowOwners& owners,
                                         BankWindowPanels& panels, const BankPanelViews& shownPanels, WritePhantomStore& phantomWrite,
                                         WindowOwner<KeyStatusPopup>& keyStatus);

// What the write dialog of session needs of the editor: the note player (its status shown in
// keyStatus's pop-up) and the category menu (through links).
WriteDialog::Links WriteDialogLinks(EditSession& session, EditorLinks& links, WindowOwner<KeyStatusPopup>& keyStatus);
