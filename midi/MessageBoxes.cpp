/*
 * Passes each message or question to the object that shows it and returns any answer unchanged:
 * the host for three-button boxes, the session for plain messages, and UserQuestions for the
 * yes/no and failed-save questions.
 */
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

int MOKBox(MidiHostServices& host, const std::string& text)
{
    return host.AskOK(text);
}

void MsgBox(EditSession& session, const std::string& text)
{
    session.ShowMessage(text);
}

bool YesNo(UserQuestions& questions, const std::string& text) { return questions.AskYesNo(text); }
bool StayAfterFailedSaves(UserQuestions& questions, const std::string& text)
{
    return questions.AskStayAfterFailedSaves(text);
}
}
