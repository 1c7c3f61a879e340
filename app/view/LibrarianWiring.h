#pragma once
#include <memory>

class SessionParts;
class EditorLinks;
class ToolWindows;
class LibraryPanelServices;
class WritePhantomStore;
namespace RenameRules {
class Targets;
}

// The librarian side of the editor, made for one editing state: what the rename dialog renames,
// the librarian panel's bank operations and the write dialog's Phantom page. The windows that
// use them are handed them when they are made.
class LibrarianWiring {
public:
    // On what session runs on; the librarian panel's keys show their status in the key status
    // pop-up of tools, its rename item opens their rename dialog on rename (with links).
    LibrarianWiring(SessionParts& session, ToolWindows& tools, RenameRules::Targets& rename, EditorLinks& links);
    ~LibrarianWiring();
    LibrarianWiring(const LibrarianWiring&) = delete;
    LibrarianWiring& operator=(const LibrarianWiring&) = delete;

    RenameRules::Targets& Rename() { return rename_; }
    LibraryPanelServices& LibraryPanelOps() { return *libraryPanel_; }
    WritePhantomStore& PhantomWrite() { return *phantomWrite_; }

private:
    RenameRules::Targets& rename_;
    std::unique_ptr<LibraryPanelServices> libraryPanel_;
    std::unique_ptr<WritePhantomStore> phantomWrite_;
};
