/*
 * Turns the program model's BankWindows signals into actions on the bank, receive, transmit and
 * write windows. MakeBankWindows builds one Windows object, whose constructor makes the
 * connections; from then on control comes in through signals. Caption and receive updates need a
 * window already made, while ShowTransmit and ShowWriteWindow bring theirs up. The object stores
 * references, so the session, links, owners and panels must outlive it.
 */
#include "app/view/BankDialogsWiring.h"
#include "model/EditSession.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowOwners.h"
#include "banks/view/WriteDialog.h"
#include "model/BankWindows.h"
#include "app/view/BankPanelsWiring.h"
#include "banks/view/BankWindowPanels.h"
#include "banks/view/UserBankList.h"
#include "midi/InstrumentSysex.h"
#include "midi/ProgramReceive.h"
#include "edit/EditorCommands.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindows.h"
#include "piano/ComputerKeys.h"
#include "piano/view/KeyStatusPopup.h"

// The note player and the editor's category menu (32 categories, for both write pages).
WriteDialog::Links WriteDialogLinks(EditSession& session, EditorLinks& links, WindowOwner<KeyStatusPopup>& keyStatus)
{
    // The callbacks keep these addresses after the function returns, so session and links must
    // outlive the Links handed back.
    EditSession* s = &session;
    EditorLinks* l = &links;
    return {[s, status = KeyStatusPopup::StatusIn(keyStatus)](const std::string& key) { return ComputerKeys::PlayNoteON(*s, key, status); },
            [s, l] { EditorCommands::CatMenuPop(*s, *l, CategoryTarget::WriteDialog, 0, 0); }};
}

namespace {
// The bank window and its transfer windows, as the program model tells them.
class Windows final : public QObject {
public:
    Windows(EditSession& session, EditorLinks& links, EditorWindows& editor, BankWindowOwners& owners, BankWindowPanels& panels,
            const BankPanelViews& shownPanels, WritePhantomStore& phantomWrite, WindowOwner<KeyStatusPopup>& keyStatus)
        : session_(session), links_(links), editor_(editor), owners_(owners), panels_(panels), shownPanels_(shownPanels),
          phantomWrite_(phantomWrite), keyStatus_(keyStatus)
    {
        // The class needs no Q_OBJECT: it declares no signals of its own, and these connects take
        // function pointers and a lambda.
        BankWindows& told = session.BankViews();
        // With onlyIfMade set, a selection is dropped while there is no bank window; otherwise it
        // goes through either way.
        connect(&told, &BankWindows::SelectInBankWindow, this, [this](int bank, int program, bool onlyIfMade) {
            if (!onlyIfMade || owners_.Bank.Window())
                SelectInBankWindow(bank, program);
        });
        connect(&told, &BankWindows::ShowCurrentBank, this, &Windows::ShowCurrentBank);
        connect(&told, &BankWindows::ReceiveProgress, this, &Windows::ReceiveProgress);
        connect(&told, &BankWindows::ShowTransmit, this, &Windows::ShowTransmit);
        connect(&told, &BankWindows::ShowWriteWindow, this, &Windows::ShowWriteWindow);
    }

    // The selected program's row in every list of the bank window; the others lose theirs.
    void SelectInBankWindow(int bank, int program)
    {
        // For bank 2, program 5, list 2 gets row 5 and the other lists get -1. The index BankCount
        // itself is included, and an index without a shown list is skipped.
        for (int i = 0; i <= ProgramReceive::BankCount(session_.Profile()); ++i)
            if (UserBankList* g = BankPanelsWiring::ShownBankList(shownPanels_, i))
                g->SetListindex(i == bank ? program : -1);
        // The librarian's grid follows only a selection in the current bank; for another bank its
        // row is left as it was.
        if (bank == session_.Reception().CurrentBank())
            panels_.LibrarianPrgGridSetListIndex(program);
    }
    void ShowCurrentBank(int)
    {
        // Without a bank window both refreshes are skipped. The signal's bank number is not used.
        if (BankWindow* w = owners_.Bank.Window()) {
            w->UpdateCaptions();
            panels_.LibrarianPrgGridRefreshMe();
        }
    }
    // The receive window's receive goes on with each stored dump.
    void ReceiveProgress(int bank, int program, const std::string& text)
    {
        // Progress that arrives while there is no receive window is dropped.
        if (BankReceiveWindow* w = owners_.Receive.Window())
            w->Receive().Progress(bank, program, text);
    }
    void ShowTransmit(int bank, const std::vector<Program>& programs)
    {
        BankTransmitWindow* w = BankTransmitWindow::Open(owners_.Transmit, editor_.Main(), session_);
        // The window gets its bank and programs before it is shown; raise then puts it in front if
        // it was already open behind another.
        w->Transmit().ShowMe(bank, programs);
        w->show();
        w->raise();
    }
    void ShowWriteWindow()
    {
        // The links are built afresh at each showing, which is why links_ and keyStatus_ are kept
        // as members.
        WriteDialog::ShowIt(owners_.Write, editor_.Main(), session_, phantomWrite_, owners_.PhantomChoice, WriteDialogLinks(session_, links_, keyStatus_));
    }

private:
    EditSession& session_;
    EditorLinks& links_;
    // The dialogs are the main window's: they live on whichever window was in front.
    EditorWindows& editor_;
    BankWindowOwners& owners_;
    BankWindowPanels& panels_;
    const BankPanelViews& shownPanels_;
    WritePhantomStore& phantomWrite_;
    WindowOwner<KeyStatusPopup>& keyStatus_;
};

}

std::unique_ptr<QObject> MakeBankWindows(EditSession& session, EditorLinks& links, EditorWindows& editor, BankWindowOwners& owners,
                                         BankWindowPanels& panels, const BankPanelViews& shownPanels, WritePhantomStore& phantomWrite,
                                         WindowOwner<KeyStatusPopup>& keyStatus)
{
    // Handed out as a QObject, so callers need not know Windows; QObject's virtual destructor
    // still destroys the whole object.
    return std::make_unique<Windows>(session, links, editor, owners, panels, shownPanels, phantomWrite, keyStatus);
}
