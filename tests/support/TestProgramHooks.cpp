#include "support/TestProgramHooks.h"
#include "model/EditSession.h"

void TestProgramHooks::Reset()
{
    // The shipped parts stay behind for as long as the application.
    LibrarySink* library = library_;
    PhantomBankSink* phantoms = phantoms_;
    *this = TestProgramHooks{};
    Behind(library, phantoms);
}

TestProgramHooks& TestProgramHooks::Over()
{
    EditSession& session = TestSession();
    QObject::disconnect(&session, &EditSession::MessageText, nullptr, nullptr);
    QObject::connect(&session, &EditSession::MessageText, [this](const QString& text) {
        if (ShowMessage_)
            ShowMessage_(text.toStdString());
    });
    return *this;
}

void TestProgramHooks::Behind(LibrarySink* library, PhantomBankSink* phantoms)
{
    library_ = library;
    phantoms_ = phantoms;
}

bool TestProgramHooks::AskYesNo(const std::string& text) { return AskYesNo_ && AskYesNo_(text); }

bool TestProgramHooks::AskStayAfterFailedSaves(const std::string& text)
{
    return AskStayAfterFailedSaves_ && AskStayAfterFailedSaves_(text);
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
