#include "app/view/Wire_Piano.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/Migration_Module.h"
#include "model/view/BundlePictures.h"
#include "edit/EditXActions.h"
#include "edit/ModPop.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/view/KeyStateFilter.h"
#include "piano/Key_Play_Module.h"
#include "piano/view/PianoPictures.h"
#include "piano/view/StatWin.h"
#include "piano/view/TransWin.h"
#include "piano/view/VPianoView.h"

namespace Wire_Piano {
void Wire_Piano(EditSession& session)
{
    // An open piano window outlives a session: it plays on the one wired now.
    if (VPianoView* w = VPianoView::Existing())
        w->Piano().SetSession(session);
    // The release scan reads the key state that this filter keeps for the whole application.
    KeyStateFilter::Install();
    Key_Play_Module::StartReleaseScan = [&session] { MIDI_IO_Core::StartTimerNote(session); };
    Key_Play_Module::ShowStat = StatWin::ShowStat;

    VPianoView::ShowTransButton = [] { return Declarations::MACX; };
    VPianoView::Quitting = [] { return Migration_Module::QUITED; };
    TransWin::TransPar = &Declaration_Module::TransPar;
    PianoPictures::Open = [](const std::string& name) { return BundlePictures::OpenFromBundle(name.c_str()); };
}
}
