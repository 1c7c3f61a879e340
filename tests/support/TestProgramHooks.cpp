#include "support/TestProgramHooks.h"
#include "model/SessionConnection.h"
#include "model/EditSession.h"
#include "midi/InstrumentSysex.h"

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
    banks_ = Relinked<BankWindows>(*this, banks_);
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

void TestProgramHooks::SelectInBankWindow(int bank, int program)
{
    if (SelectInBankWindow_)
        SelectInBankWindow_(bank, program);
    else if (banks_)
        banks_->SelectInBankWindow(bank, program);
}

void TestProgramHooks::ShowCurrentBank(int bank)
{
    if (ShowCurrentBank_)
        ShowCurrentBank_(bank);
    else if (banks_)
        banks_->ShowCurrentBank(bank);
}

void TestProgramHooks::ReceiveProgress(int value, const std::string& text)
{
    if (ReceiveProgress_)
        ReceiveProgress_(value, text);
    else if (banks_)
        banks_->ReceiveProgress(value, text);
}

void TestProgramHooks::RequestNextDump(EditSession& session, int kind, int bank, int program)
{
    if (RequestNextDump_)
        RequestNextDump_(kind, bank, program);
    else if (banks_)
        banks_->RequestNextDump(session, kind, bank, program);
    else
        InstrumentSysex::DumpRequest(session, kind, bank, program);
}

void TestProgramHooks::CloseReceive()
{
    if (CloseReceive_)
        CloseReceive_();
    else if (banks_)
        banks_->CloseReceive();
}

void TestProgramHooks::ShowTransmit(int bank)
{
    if (ShowTransmit_)
        ShowTransmit_(bank);
    else if (banks_)
        banks_->ShowTransmit(bank);
}

void TestProgramHooks::ShowWriteWindow()
{
    if (ShowWriteWindow_)
        ShowWriteWindow_();
    else if (banks_)
        banks_->ShowWriteWindow();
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
