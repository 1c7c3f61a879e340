/*
 * Keeps one table of file types and turns each into the filter text of a file dialog. The
 * accessors at the end pick a table row by its Slot; FilterText then splits that row's Extensions
 * with ExtensionList and joins them as patterns.
 */
#include "model/FileTypes.h"
#include <array>

std::vector<std::string> FileType::ExtensionList() const
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : Extensions) {
        if (c == ';') {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    // The last extension has no semicolon after it, so it is added here. Empty pieces are dropped:
    // ".syx;;.m_b;" gives just ".syx" and ".m_b".
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

std::string FileType::FilterText() const
{
    // A group asks each member for its own text, so a group may hold groups but must never contain
    // itself, directly or through a member.
    if (!OneByOne.empty()) {
        std::string entries;
        for (const FileType* t : OneByOne) {
            if (!entries.empty())
                entries += ";;";
            entries += t->FilterText();
        }
        return entries;
    }
    std::string patterns;
    for (const std::string& e : ExtensionList()) {
        if (!patterns.empty())
            patterns += ' ';
        // The extensions carry their own dot, so the star alone completes the pattern: ".m_b;.syx"
        // becomes "*.m_b *.syx".
        patterns += '*' + e;
    }
    return Name + " (" + patterns + ")";
}

namespace FileTypes {
namespace {
// Slot values index the table in get, so both must keep the same order. SlotCount stays last, as
// it sizes the table.
enum Slot { ZorM_p, DsM_m, ZorM_b, DsM_l, ZorM_s, ZorSyx, VirirData, ProgramsM_L, Collection, Banks, SlotCount };

FileType MakeType(const char* name, const char* ext, const char* creator)
{
    FileType t;
    t.Name = name;
    t.Extensions = ext;
    t.MacCreator = creator;
    t.Imported = true;
    return t;
}

// Made on first use and never changed: every caller gets the same object.
const FileType* get(Slot s)
{
    // A row too few would still compile and leave a nameless type in the last slot.
    static const std::array<FileType, SlotCount> types = {
        MakeType("Virir Program", ".m_p;.syx", ""),
        MakeType("Virir Main Settings", ".m_m", ""),
        MakeType("Virir Program Bank", ".m_b;.syx", ""),
        MakeType("Virir Program Library", ".m_l", "PE00"),
        MakeType("Sequence Templates", ".m_s", "PE01"),
        MakeType("Raw Sysex Data", ".syx", "PE01"),
        MakeType("Virir All Banks Data", ".zid", ""),
        MakeType("Virir Programs", ".m_l;.m_b;.m_p;.syx", ""),
        MakeType("Virir Bank Collection", ".virir_banks", ""),
        MakeType("Virir Banks", ".syx;.m_b", ""),
    };
    return &types[s];
}
}

const FileType* ApplicationZorMP() { return get(ZorM_p); }
const FileType* ApplicationDsMM() { return get(DsM_m); }
const FileType* ApplicationZorMB() { return get(ZorM_b); }
const FileType* ApplicationDsML() { return get(DsM_l); }
const FileType* ApplicationZorMS() { return get(ZorM_s); }
const FileType* ApplicationZorSyx() { return get(ZorSyx); }
const FileType* ApplicationVirirData() { return get(VirirData); }
const FileType* VirirProgramsML() { return get(ProgramsM_L); }
const FileType* BankCollection() { return get(Collection); }
const FileType* VirirBanks() { return get(Banks); }
}
