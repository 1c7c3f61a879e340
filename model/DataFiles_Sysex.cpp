/*
 * Turns SysEx files into 256-byte programs and bank slots, and a bank back into SysEx bytes. A
 * single program is framed again between F0 and F7, and the length of that message picks the
 * offset its packed data is read from. A bank load takes the sorted messages, unpacks those of 300
 * bytes and announces each slot it changes, while a bank save checks the stored sizes before it
 * formats the dumps. Both bank loops give the session's event turn as they go.
 */
#include "model/RunState.h"
#include "model/EditSession.h"
#include "model/DataFiles.h"
#include "model/EventTurn.h"
#include "model/BankDumps.h"
#include "model/Program.h"
#include "model/StartValues.h"
#include "model/SysexPacking.h"
#include "model/SysexImport.h"
#include <QCoreApplication>
#include <algorithm>

namespace DataFiles {
namespace {
// The length is tested before the iterators are formed, since a range past the end would be
// undefined. Too short a message gives empty bytes, which callers notice as a size other than 256.
Bytes UnpackAt(const Bytes& message, size_t offset)
{
    if (message.size() < offset + SysexPacking::PackedSize)
        return {};
    return SysexPacking::UnPackData(Bytes(message.begin() + ptrdiff_t(offset), message.begin() + ptrdiff_t(offset + SysexPacking::PackedSize)));
}
}

std::optional<Bytes> FilterProgramSingle(const Bytes& data)
{
    // These are sizes of the whole input; the loader then goes by the framed message, which must
    // be 256, 298 or 300 bytes.
    switch (data.size()) {
    case 256: case 257: case 298: case 299: case 300: case 301:
        return LoadProgramSingleFile(data);
    default: return std::nullopt;
    }
}

std::optional<Bytes> LoadProgramSingleFile(const Bytes& data)
{
    const Bytes inner = GetDataFromFile(Bytes{0xF0}, Bytes{0xF7}, data);
    if (inner.empty())
        return std::nullopt;
    Bytes message;
    message.reserve(inner.size() + 2);
    message.push_back(0xF0);
    message.insert(message.end(), inner.begin(), inner.end());
    message.push_back(0xF7);
    Bytes program;
    switch (message.size()) {
    // Both packed layouts leave the same 294 bytes from their offset on: 300 - 6 here and 298 - 4
    // below.
    case 300: program = UnpackAt(message, 6); break;
    case 298: program = UnpackAt(message, 4); break;
    case 256: program = message; break;
    default: return std::nullopt;
    }
    if (program.size() != 256)
        return std::nullopt;
    return program;
}

Bytes SaveProgramBank(EditSession& session, int bank)
{
    if (bank < 0 || bank > RunState::BankBound) {
        session.ShowMessage("Program Bank not complete!");
        return {};
    }
    size_t total = 0;
    for (const auto& prg : session.BankSlots(bank)) {
        if (!prg || !prg->Data()) {
            total = 0; // an empty slot: the bank is not complete
            break;
        }
        total += prg->Data()->size();
        session.Turn().Give();
    }
    if (total != size_t(BankBytes)) {
        session.ShowMessage("Program Bank not complete!");
        return {};
    }
    // The same 128 program dumps the bank transmit sends.
    std::vector<Bytes> dumps;
    BankDumps::FormatProgramBank(session.Model(), session.BankSlots(bank), bank, dumps, true);
    Bytes out;
    out.reserve(size_t(128) * 300);
    for (const Bytes& dump : dumps) {
        out.insert(out.end(), dump.begin(), dump.end());
        session.Turn().Give();
    }
    return out;
}

void LoadProgramBank(EditSession& session, const Bytes& data, int bank)
{
    if (bank < 0 || bank > RunState::BankBound)
        return;
    const std::vector<Bytes> messages = SysexImport::SortSysexFile(data);
    int n = int(messages.size());
    // Of 256 messages only the first 128 are used; any count other than 128 or 256 leaves the bank
    // untouched.
    if (n == 256)
        n = 128;
    if (n != 128)
        return;
    for (int i = 0; i < 128; ++i) {
        const Bytes& message = messages[size_t(i)];
        // A message of another length leaves its slot as it was, and the index still moves on, so
        // later programs keep their positions.
        if (message.size() == 300) {
            Bytes program = UnpackAt(message, 6);
            if (program.size() == 256) {
                if (!session.Slot(bank, i))
                    session.SetSlot(bank, i, std::make_shared<Program>());
                session.Slot(bank, i)->SetBlock(std::make_shared<Bytes>(std::move(program)));
                session.SlotEdited(bank, i);
            }
        }
        session.Turn().Give();
    }
}

void LoadProgramLibrary(const Bytes& data)
{
    if (data.size() < 200)
        return;
    if (LoadLibraryFile(data))
        return;
    if (LoadLibrarySysexFile(data))
        return;
    LoadProgramSingleToLib(data);
}

// The library readers of this entry point accept nothing; the library has its own.
bool LoadLibraryFile(const Bytes&) { return false; }
bool LoadLibrarySysexFile(const Bytes&) { return false; }
bool LoadProgramSingleToLib(const Bytes&) { return false; }
Bytes SaveLibrary() { return {}; }

}
