#include "app/view/PianoWiring.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/QuitAndSave.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "midi/MidiSetup.h"
#include "model/Keyboard.h"
#include "midi/view/KeyStateFilter.h"
#include "piano/ComputerKeys.h"
#include "piano/view/KeyStatusPopup.h"
#include "piano/view/TransWin.h"

namespace PianoWiring {
std::unique_ptr<KeyStateFilter> WirePiano(Keyboard& keys)
{
    // The release scan reads the key state that this filter keeps for the whole application.
    return std::make_unique<KeyStateFilter>(keys);
}
}
