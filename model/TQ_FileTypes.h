#pragma once
#include <string>
#include <vector>

// A file type offered as a dialog filter.
struct TQ_FileType {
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
namespace TQ_FileTypes {
const TQ_FileType* ApplicationZorMP();
const TQ_FileType* ApplicationDsMM();
const TQ_FileType* ApplicationZorMB();
const TQ_FileType* ApplicationDsML();
const TQ_FileType* ApplicationZorMS();
const TQ_FileType* ApplicationZorSyx();
const TQ_FileType* ApplicationVirirData();
const TQ_FileType* VirirProgramsML();
const TQ_FileType* BankCollection();
const TQ_FileType* VirirBanks();
}
