#include "midi/MessageBoxes.h"
#include "model/EditSession.h"
#include "model/UserQuestions.h"
#include "midi/MidiHostServices.h"
#include "model/RunState.h"
#include "base/FileError.h"
#include "model/QuitAndSave.h"
#include "model/WholeFile.h"
#include <QFile>
#include <QFileInfo>

namespace MessageBoxes {

int MOKBox(EditSession& session, const std::string& text)
{
    return session.MidiHost().AskOK(text);
}

void MsgBox(EditSession& session, const std::string& text)
{
    session.ShowMessage(text);
}

bool YesNo(EditSession& session, const std::string& text) { return session.Questions().AskYesNo(text); }
bool StayAfterFailedSaves(EditSession& session, const std::string& text)
{
    return session.Questions().AskStayAfterFailedSaves(text);
}
}
