/*
 * Answers the session's questions and shows its messages through the functions a test sets.
 * Questions arrive by the overrides, messages by the signal connection that Over() makes on the
 * current test session, so another session needs its own Over() call.
 */
#include "support/TestProgramHooks.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"

TestProgramHooks& TestProgramHooks::Over()
{
    EditSession& session = TestSession();
    // Removes the receivers already connected, an earlier Over()'s included; without this, calling
    // Over() twice would show a message twice.
    QObject::disconnect(&session, &EditSession::MessageText, nullptr, nullptr);
    QObject::connect(&session, &EditSession::MessageText, [this](const QString& text) {
        if (ShowMessage_)
            ShowMessage_(text.toStdString());
    });
    return *this;
}

bool TestProgramHooks::AskYesNo(const std::string& text) { return AskYesNo_ && AskYesNo_(text); }

bool TestProgramHooks::AskStayAfterFailedSaves(const std::string& text)
{
    return AskStayAfterFailedSaves_ && AskStayAfterFailedSaves_(text);
}

void NameCategories(EditSession& session, const std::function<std::string(int)>& name)
{
    std::array<std::string, LibrarySink::NameCount>& names = session.Library().Names();
    for (int c = 0; c < LibrarySink::NameCount; ++c)
        names[size_t(c)] = name(c);
}

TestProgramHooks& TestHooks()
{
    static TestProgramHooks hooks;
    return hooks;
}
