#include "midi/MessageBoxes.h"
#include "midi/MidiHostServices.h"
#include "model/RunState.h"
#include "base/FileError.h"
#include "model/QuitAndSave.h"
#include "model/Program_Hooks.h"
#include "model/WholeFile.h"
#include <QFile>
#include <QFileInfo>

namespace MessageBoxes {

int MOKBox(EditSession& session, const std::string& text)
{
    return MidiHostServices::Required(session).AskOK(text);
}

void MsgBox(const std::string& text)
{
    Program_Hooks::User().ShowMessage(text);
}

bool YesNo(const std::string& text) { return Program_Hooks::User().AskYesNo(text); }
}
