#pragma once
#include <string>
#include <vector>

// A file type offered as a dialog filter.
struct FileType {
    std::string Name;
    std::string Extensions; // ".m_p;.syx"
    std::string MacCreator; // four characters or empty
    std::string MacType;
    std::string MimeType;
    std::string ConformsTo;
    bool Imported = true;
    // A dialog filter offering several types, each an entry of its own (Name and
    // Extensions are then unused).
    std::vector<const FileType*> OneByOne;

    std::vector<std::string> ExtensionList() const;
    // Filter entry for a file dialog: "Virir Program (*.m_p *.syx)"; the entries of
    // OneByOne joined by ";;" when it has any.
    std::string FilterText() const;
};

// The ten file types; each is one object for the whole run, never copied.
namespace FileTypes {
const FileType* ApplicationZorMP();
const FileType* ApplicationDsMM();
const FileType* ApplicationZorMB();
const FileType* ApplicationDsML();
const FileType* ApplicationZorMS();
const FileType* ApplicationZorSyx();
const FileType* ApplicationVirirData();
const FileType* VirirProgramsML();
const FileType* BankCollection();
const FileType* VirirBanks();
}
