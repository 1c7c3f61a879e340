#pragma once
#include "library/LibraryCommands.h"
#include "library/ProgramLibrary.h"
#include "support/TestProgramHooks.h"
#include <functional>

// The library's services and list view as a test gives them: the libraries the tests make and
// the test application's own are made with this object. A member the test sets answers, an
// unset one passes the call on to what stands behind it (the shipped ones in a test program
// with windows), or, with nothing, answers as the user who cancels (no file, Cancel, nothing
// written or redrawn). QuietHosts resets it before every test.
struct TestLibraryHooks final : ProgramLibrary::Services, LibraryCommands::View {
    std::function<bool(const std::vector<ByteSpan>&, const std::string&, const FileType*, const std::string&)> File_Save_As_;
    std::function<std::optional<ProgramLibrary::Chosen>(const std::string&, const FileType*, const std::string&)> File_Load_As_;
    std::function<int(const std::string&)> AskYesNoCancel_;
    std::function<void(int, int, int, const std::string&, const std::string&, const std::vector<Program>&)> WriteToBank_;
    std::function<void()> ChangeCategory_, DisplayCats_, DisplayBank_;
    std::function<void(int64_t, int64_t)> ImportProgress_;

    // Forgets what a test set; what stands behind stays.
    void Reset()
    {
        ProgramLibrary::Services* services = services_;
        LibraryCommands::View* view = view_;
        *this = TestLibraryHooks{};
        Behind(services, view);
    }
    // What answers the calls a test leaves unset.
    void Behind(ProgramLibrary::Services* services, LibraryCommands::View* view)
    {
        services_ = services;
        view_ = view;
    }

    bool FileSaveAs(EditSession& session, const std::vector<ByteSpan>& pieces, const std::string& title,
                    const FileType* filter, const std::string& name) override
    {
        if (File_Save_As_)
            return File_Save_As_(pieces, title, filter, name);
        return services_ && services_->FileSaveAs(session, pieces, title, filter, name);
    }
    std::optional<ProgramLibrary::Chosen> FileLoadAs(EditSession& session, const std::string& title,
                                                     const FileType* filter, const std::string& name) override
    {
        if (File_Load_As_)
            return File_Load_As_(title, filter, name);
        return services_ ? services_->FileLoadAs(session, title, filter, name) : ProgramLibrary::Chosen{};
    }
    int AskYesNoCancel(const std::string& text) override
    {
        if (AskYesNoCancel_)
            return AskYesNoCancel_(text);
        return services_ ? services_->AskYesNoCancel(text) : 0;
    }
    void ShowMessage(EditSession& session, const std::string& text) override { session.ShowMessage(text); }
    void WriteToBank(EditSession& session, int bank, int first, int last, const std::string& line1, const std::string& line2,
                     const std::vector<Program>& programs) override
    {
        if (WriteToBank_)
            WriteToBank_(bank, first, last, line1, line2, programs);
        else if (services_)
            services_->WriteToBank(session, bank, first, last, line1, line2, programs);
    }
    void ChangeCategory() override { ChangeCategory_ ? ChangeCategory_() : view_ ? view_->ChangeCategory() : void(); }
    void DisplayCats() override { DisplayCats_ ? DisplayCats_() : view_ ? view_->DisplayCats() : void(); }
    void DisplayBank() override { DisplayBank_ ? DisplayBank_() : view_ ? view_->DisplayBank() : void(); }
    void ImportProgress(int64_t done, int64_t total) override
    {
        ImportProgress_ ? ImportProgress_(done, total) : view_ ? view_->ImportProgress(done, total) : void();
    }

private:
    ProgramLibrary::Services* services_ = nullptr;
    LibraryCommands::View* view_ = nullptr;
};

inline TestLibraryHooks& TestLibrary()
{
    static TestLibraryHooks hooks;
    return hooks;
}
