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

    std::vector<std::string> ExtensionList() const;
    // Filter entry for a file dialog: "Virir Program (*.m_p *.syx)".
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
