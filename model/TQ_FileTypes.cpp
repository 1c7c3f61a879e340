/*
 * Describes the file types offered in dialogs and turns their extension lists into filter text.
 * The named functions each pass a Slot to get, which returns a pointer into one static array.
 * FilterText relies on ExtensionList to split the stored list, so the ';' format matters to both.
 */
#include "model/TQ_FileTypes.h"
#include <array>

// Splits at ';' and keeps the leading dots: ".m_p;.syx" gives ".m_p" and ".syx". Empty pieces are
// dropped, so an empty Extensions gives an empty list.
std::vector<std::string> TQ_FileType::ExtensionList() const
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
    // The last extension has no ';' after it, so it is added here.
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

std::string TQ_FileType::FilterText() const
{
    std::string patterns;
    for (const std::string& e : ExtensionList()) {
        // A space goes before every pattern but the first.
        if (!patterns.empty())
            patterns += ' ';
        patterns += '*' + e;
    }
    return Name + " (" + patterns + ")";
}

namespace TQ_FileTypes {
namespace {
// The order must match the entries of the array in get, as a slot is used as its index. SlotCount
// must stay last because it sizes that array.
enum Slot { ZorM_p, DsM_m, ZorM_b, DsM_l, ZorM_s, ZorSyx, VirirData, ProgramsM_L, Collection, Banks, SlotCount };

TQ_FileType make(const char* name, const char* ext, const char* creator)
{
    TQ_FileType t;
    t.Name = name;
    t.Extensions = ext;
    t.MacCreator = creator;
    t.Imported = true;
    return t;
}

// Made on first use and never changed: every caller gets the same object.
const TQ_FileType* get(Slot s)
{
    static const std::array<TQ_FileType, SlotCount> types = {
        make("Virir Program", ".m_p;.syx", ""),
        make("Virir Main Settings", ".m_m", ""),
        make("Virir Program Bank", ".m_b;.syx", ""),
        make("Virir Program Library", ".m_l", "PE00"),
        make("Sequence Templates", ".m_s", "PE01"),
        make("Raw Sysex Data", ".syx", "PE01"),
        make("Virir All Banks Data", ".zid", ""),
        make("Virir Programs", ".m_l;.m_b;.m_p;.syx", ""),
        make("Virir Bank Collection", ".virir_banks", ""),
        make("Virir Banks", ".syx;.m_b", ""),
    };
    // The array is static, so the pointer stays valid after the call and callers must not delete
    // it.
    return &types[s];
}
}

const TQ_FileType* ApplicationZorMP() { return get(ZorM_p); }
const TQ_FileType* ApplicationDsMM() { return get(DsM_m); }
const TQ_FileType* ApplicationZorMB() { return get(ZorM_b); }
const TQ_FileType* ApplicationDsML() { return get(DsM_l); }
const TQ_FileType* ApplicationZorMS() { return get(ZorM_s); }
const TQ_FileType* ApplicationZorSyx() { return get(ZorSyx); }
const TQ_FileType* ApplicationVirirData() { return get(VirirData); }
const TQ_FileType* VirirProgramsML() { return get(ProgramsM_L); }
const TQ_FileType* BankCollection() { return get(Collection); }
const TQ_FileType* VirirBanks() { return get(Banks); }
}
