#include "model/TQ_FileTypes.h"
#include <array>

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
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

std::string TQ_FileType::FilterText() const
{
    std::string patterns;
    for (const std::string& e : ExtensionList()) {
        if (!patterns.empty())
            patterns += ' ';
        patterns += '*' + e;
    }
    return Name + " (" + patterns + ")";
}

namespace TQ_FileTypes {
namespace {
enum Slot { ZorM_p, DsM_m, ZorM_b, DsM_l, ZorM_s, ZorSyx, VirirData, ProgramsM_L, Collection, Banks, SlotCount };
std::array<TQ_FileType, SlotCount> types;
bool ready = false;

const TQ_FileType* get(Slot s) { return ready ? &types[s] : nullptr; }
}

void Initialize()
{
    auto make = [](const char* name, const char* ext, const char* creator) {
        TQ_FileType t;
        t.Name = name;
        t.Extensions = ext;
        t.MacCreator = creator;
        t.Imported = true;
        return t;
    };
    types[ZorM_p] = make("Virir Program", ".m_p;.syx", "");
    types[DsM_m] = make("Virir Main Settings", ".m_m", "");
    types[ZorM_b] = make("Virir Program Bank", ".m_b;.syx", "");
    types[DsM_l] = make("Virir Program Library", ".m_l", "PE00");
    types[ZorM_s] = make("Sequence Templates", ".m_s", "PE01");
    types[ZorSyx] = make("Raw Sysex Data", ".syx", "PE01");
    types[VirirData] = make("Virir All Banks Data", ".zid", "");
    types[ProgramsM_L] = make("Virir Programs", ".m_l;.m_b;.m_p;.syx", "");
    types[Collection] = make("Virir Bank Collection", ".virir_banks", "");
    types[Banks] = make("Virir Banks", ".syx;.m_b", "");
    ready = true;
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
