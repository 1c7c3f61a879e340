/*
 * Builds the bank side of one session in a chain of factory calls, each handed the parts made
 * before it. The write views, tool bar links and bank view come first because the panels take all
 * three; the menu services take the write views too. The window events, lists and routes follow,
 * since they refer to the finished panels. All of them share the owners in tools.Banks, through
 * which the bank windows are reached and finally deleted.
 */
#include "app/view/BankWiring.h"
#include "app/SessionParts.h"
#include "app/view/LibrarianWiring.h"
#include "app/view/BankModuleWiring.h"
#include "app/view/BankViewWiring.h"
#include "app/view/BankPanelsWiring.h"
#include "app/view/BankWindowWiring.h"
#include "app/view/BankDialogsWiring.h"
#include "app/view/ToolWindows.h"
#include "banks/BankLists.h"
#include "banks/BankWindowServices.h"
#include "banks/BankWriteViews.h"
#include "banks/view/BankViewLinks.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowPanels.h"
#include "banks/view/ToolBarLinks.h"
#include "midi/BankSelection.h"
#include "model/EditSession.h"
#include "model/BankWindows.h"

namespace {
// The braces fill Stores by position (session, library, phantoms, drag), so this order must match
// the struct's.
BankWindowWiring::Stores StoresOf(SessionParts& session)
{
    return {session.Session(), session.Library(), session.PhantomStore(), session.DragController()};
}
}

// Members are initialized in the order the header declares them, not the order written here.
// Moving panels_ above toolBar_, bankView_ or writeViews_ there would dereference an empty
// pointer.
BankWiring::BankWiring(SessionParts& session, LibrarianWiring& librarian, EditorWindows& windows, ToolWindows& tools, EditorLinks& links)
    : session_(session.Session()),
      owners_(tools.Banks),
      writeViews_(BankPanelsWiring::MakeWriteViews(session_, owners_, tools.BankPanels)),
      toolBar_(BankPanelsWiring::MakeToolBar(session_, owners_, tools.BankPanels)),
      bankView_(BankViewWiring::MakeBankView(session_, session.DragController(), session.Library(), links, tools.BankPanels)),
      panels_(BankWindowWiring::MakePanels(StoresOf(session), links, tools.BankPanels, librarian.LibraryPanelOps(), librarian.Rename(),
                                           tools.Rename, *toolBar_, *bankView_, *writeViews_)),
      services_(BankWindowWiring::MakeServices(StoresOf(session), session.Files(), links, owners_, tools.BankPanels,
                                               librarian.LibraryPanelOps(), *writeViews_, windows)),
      windows_(MakeBankWindows(session_, links, windows, owners_, *panels_, tools.BankPanels, librarian.PhantomWrite(), tools.KeyStatus)),
      lists_(std::make_unique<BankModuleWiring>(session_, *panels_, owners_)),
      routes_(BankWindowWiring::MakeRoutes(session_, session.Link(), windows, owners_, session.RunningBankReceive(), *panels_, *services_))
{
}

// The body runs before any member is destroyed, so the panels and services still exist while the
// windows are deleted.
BankWiring::~BankWiring()
{
    // The bank windows keep the panels and services they were made with. Past the
    // application's end Qt can no longer delete them; they are left to the process's end.
    owners_.DeleteAll();
}
