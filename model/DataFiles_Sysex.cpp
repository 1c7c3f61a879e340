#include "model/RunState.h"
#include "model/EditSession.h"
#include "model/DataFiles.h"
#include "model/EventTurn.h"
#include "model/BankDumps.h"
#include "model/MidiLinks.h"
#include "model/Program_Hooks.h"
#include "model/TQ_Program.h"
#include "model/StartValues.h"
#include "model/SysexPacking.h"
#include "model/SysexImport.h"
#include <QCoreApplication>
#include <algorithm>

namespace DataFiles {
namespace {
void showMessage(const std::string& text)
{
    Program_Hooks::User().ShowMessage(text);
}

void giveTurn() { EventTurn::Give(); }

Bytes unpackAt(const Bytes& message, size_t offset)
{
    if (message.size() < offset + SysexPacking::PackedSize)
        return {};
    return SysexPacking::UnPackData(Bytes(message.begin() + ptrdiff_t(offset), message.begin() + ptrdiff_t(offset + SysexPacking::PackedSize)));
}
}

void Filter_Program_Single(const Bytes& data)
{
    switch (data.size()) {
    case 256: case 257: case 298: case 299: case 300: case 301:
        Load_Program_Single_File(data);
        break;
    default: break;
    }
}

void Load_Program_Single_File(const Bytes& data)
{
    const Bytes inner = GET_DATA_FROM_FILE(Bytes{0xF0}, Bytes{0xF7}, data);
    if (inner.empty())
        return;
    Bytes message;
    message.reserve(inner.size() + 2);
    message.push_back(0xF0);
    message.insert(message.end(), inner.begin(), inner.end());
    message.push_back(0xF7);
    Bytes program;
    switch (message.size()) {
    case 300: program = unpackAt(message, 6); break;
    case 298: program = unpackAt(message, 4); break;
    case 256: program = message; break;
    default: return;
    }
    if (program.size() != 256)
        return;
    TQ_Program prg;
    prg.Data = std::make_shared<Bytes>(std::move(program));
    MidiLinks::SendEditProgram(prg);
}

Bytes Save_Program_Bank(EditSession& session, int bank)
{
    if (bank < 0 || bank > RunState::BankBound) {
        showMessage("Program Bank not complete!");
        return {};
    }
    size_t total = 0;
    for (const auto& prg : session.BankSlots(bank)) {
        if (!prg || !prg->Data) {
            total = 0; // an empty slot: the bank is not complete
            break;
        }
        total += prg->Data->size();
        giveTurn();
    }
    if (total != size_t(BankBytes)) {
        showMessage("Program Bank not complete!");
        return {};
    }
    // The same 128 program dumps the bank transmit sends.
    std::vector<Bytes> dumps;
    BankDumps::Format_Program_Bank(session, bank, dumps, true);
    Bytes out;
    out.reserve(128 * 300);
    for (const Bytes& dump : dumps) {
        out.insert(out.end(), dump.begin(), dump.end());
        giveTurn();
    }
    return out;
}

void Load_Program_Bank(EditSession& session, const Bytes& data, int bank)
{
    if (bank < 0 || bank > RunState::BankBound)
        return;
    const std::vector<Bytes> messages = SysexImport::Sort_Sysex_File(data);
    int n = int(messages.size());
    if (n == 256)
        n = 128;
    if (n != 128)
        return;
    for (int i = 0; i < 128; ++i) {
        const Bytes& message = messages[size_t(i)];
        if (message.size() == 300) {
            Bytes program = unpackAt(message, 6);
            if (program.size() == 256) {
                if (!session.Slot(bank, i))
                    session.SetSlot(bank, i, std::make_shared<TQ_Program>());
                session.Slot(bank, i)->Data = std::make_shared<Bytes>(std::move(program));
                session.SlotEdited(bank, i);
            }
        }
        giveTurn();
    }
}

void Load_ProgramLibrary(const Bytes& data)
{
    if (data.size() < 200)
        return;
    if (Load_Library_File(data))
        return;
    if (Load_LibrarySysex_File(data))
        return;
    Load_Program_Single_to_Lib(data);
}

// The library readers of this entry point accept nothing; the library has its own.
bool Load_Library_File(const Bytes&) { return false; }
bool Load_LibrarySysex_File(const Bytes&) { return false; }
bool Load_Program_Single_to_Lib(const Bytes&) { return false; }
Bytes Save_Library() { return {}; }

void OSUPDATER()
{
    Program_Hooks::User().ShowOSUpdate();
}
}
