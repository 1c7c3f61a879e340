#pragma once
#include <memory>

class App;
class BankWindow;
class KeyStatusPopup;
template <class W>
class WindowOwner;
class LibraryPanelServices;
class WritePhantomStore;
class PhantomBankSink;
class LibrarySink;
template <class T>
class SessionLink;
namespace RenameRules {
class Targets;
}
namespace SeqShared {
class TemplateTargets;
}

// The librarian side of the editor, made for one editing state: what the rename dialog renames,
// the librarian panel's bank operations, the write dialog's Phantom page, the library and the
// Phantom banks as destinations of a received edit buffer, and the template list's files. The
// windows that use them are handed them when they are made.
class LibrarianWiring {
public:
    // The librarian panel's keys show their status in keyStatus's pop-up.
    // The received edit buffer reads the Phantom view of the bank window bank holds.
    LibrarianWiring(App& app, WindowOwner<KeyStatusPopup>& keyStatus, const WindowOwner<BankWindow>& bank);
    ~LibrarianWiring();
    LibrarianWiring(const LibrarianWiring&) = delete;
    LibrarianWiring& operator=(const LibrarianWiring&) = delete;

    RenameRules::Targets& Rename() { return *rename_; }
    LibraryPanelServices& LibraryPanelOps() { return *libraryPanel_; }
    WritePhantomStore& PhantomWrite() { return *phantomWrite_; }

private:
    std::unique_ptr<RenameRules::Targets> rename_;
    std::unique_ptr<LibraryPanelServices> libraryPanel_;
    std::unique_ptr<WritePhantomStore> phantomWrite_;
    std::unique_ptr<SeqShared::TemplateTargets> templateFiles_;
    std::unique_ptr<SessionLink<SeqShared::TemplateTargets>> templateLink_;
    std::unique_ptr<PhantomBankSink> phantomSink_;
    std::unique_ptr<SessionLink<PhantomBankSink>> phantomLink_;
    std::unique_ptr<LibrarySink> librarySink_;
    std::unique_ptr<SessionLink<LibrarySink>> libraryLink_;
};
