#include "support/TestProgramHooks.h"
#include "model/SessionConnection.h"
#include "model/UserQuestions.h"

namespace {
// The kind linked to the test's session unless it is the test object itself; the test object
// takes the link.
template <class Kind>
Kind* Relinked(TestProgramHooks& self, Kind* kept)
{
    Kind*& linked = SessionConnection<Kind>::Of(TestSession());
    Kind* now = linked == static_cast<Kind*>(&self) ? kept : linked;
    linked = &self;
    return now;
}
}

void TestProgramHooks::Reset() { *this = TestProgramHooks{}; }

TestProgramHooks& TestProgramHooks::Over()
{
    questions_ = Relinked<UserQuestions>(*this, questions_);
    library_ = Relinked<LibrarySink>(*this, library_);
    phantoms_ = Relinked<PhantomBankSink>(*this, phantoms_);
    return *this;
}

void TestProgramHooks::ShowMessage(const std::string& text)
{
    if (ShowMessage_)
        ShowMessage_(text);
    else if (questions_)
        questions_->ShowMessage(text);
}

bool TestProgramHooks::AskYesNo(const std::string& text)
{
    if (AskYesNo_)
        return AskYesNo_(text);
    return questions_ && questions_->AskYesNo(text);
}

bool TestProgramHooks::AskStayAfterFailedSaves(const std::string& text)
{
    if (AskStayAfterFailedSaves_)
        return AskStayAfterFailedSaves_(text);
    return questions_ && questions_->AskStayAfterFailedSaves(text);
}

void TestProgramHooks::SetStatusLine(const std::string& text)
{
    if (SetStatusLine_)
        SetStatusLine_(text);
    else if (questions_)
        questions_->SetStatusLine(text);
}

void TestProgramHooks::ShowOSUpdate()
{
    if (ShowOSUpdate_)
        ShowOSUpdate_();
    else if (questions_)
        questions_->ShowOSUpdate();
}

std::string TestProgramHooks::CategoryName(int category)
{
    if (CategoryName_)
        return CategoryName_(category);
    return library_ ? library_->CategoryName(category) : std::string();
}

void TestProgramHooks::AddToLibrary(const Bytes& data, int category)
{
    if (AddToLibrary_)
        AddToLibrary_(data, category);
    else if (library_)
        library_->AddToLibrary(data, category);
}

void TestProgramHooks::CopyToLibraryBuffer(const Program& program, bool reset)
{
    if (CopyToLibraryBuffer_)
        CopyToLibraryBuffer_(program, reset);
    else if (library_)
        library_->CopyToLibraryBuffer(program, reset);
}

bool TestProgramHooks::AddToPhantom(const std::string& name, int category, bool ask)
{
    if (AddToPhantom_)
        return AddToPhantom_(name, category, ask);
    return phantoms_ && phantoms_->AddToPhantom(name, category, ask);
}

const Program* TestProgramHooks::PhantomProgram(int program)
{
    if (PhantomProgram_)
        return PhantomProgram_(program);
    return phantoms_ ? phantoms_->PhantomProgram(program) : nullptr;
}

TestProgramHooks& TestHooks()
{
    static TestProgramHooks hooks;
    return hooks;
}
