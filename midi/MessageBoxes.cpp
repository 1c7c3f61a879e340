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

void MOKBox(const std::string& text)
{
    if (MidiHostServices* host = MidiHostServices::Installed())
        RunState::OKSelect = host->AskOK(text);
}

void MsgBox(const std::string& text)
{
    if (Program_Hooks::ShowMessage)
        Program_Hooks::ShowMessage(text);
}

bool YesNo(const std::string& text) { return Program_Hooks::AskYesNo ? Program_Hooks::AskYesNo(text) : false; }
}
