/*
 * Turns a file of SysEx messages into program records laid end to end. SortSysexFile cuts the
 * bytes into messages, and GetFromSysexCollection then checks each one's model byte, picks a way
 * to unpack it by its length and appends one record, reporting what it skips or has to patch up.
 */
#include "model/EditSession.h"
#include "model/ProgramNameText.h"
#include "model/ParameterPathsState.h"
#include "model/SysexImport.h"
#include "model/Program.h"
#include <algorithm>

namespace SysexImport {

std::vector<Bytes> SortSysexFile(const Bytes& data)
{
    std::vector<Bytes> col;
    auto pos = data.begin();
    while (pos != data.end()) {
        auto start = std::find(pos, data.end(), uint8_t(0xF0));
        if (start == data.end())
            break;
        // Bytes between messages are skipped, and an F0 with no later F7 ends the scan without
        // adding a message.
        auto end = std::find(start + 1, data.end(), uint8_t(0xF7));
        if (end == data.end())
            break;
        col.emplace_back(start, end + 1);
        pos = end + 1;
    }
    return col;
}

Bytes GetFromSysexCollection(EditSession& session, const Bytes& data, std::vector<std::string>* reports)
{
    const std::vector<Bytes> col = SortSysexFile(data);
    Bytes result;
    if (col.empty())
        return result;
    auto report = [&](const std::string& text) {
        if (reports)
            reports->push_back(text);
        session.ShowMessage(text);
    };
    Program work;
    int n = 0;
    for (const Bytes& msg : col) {
        // Counted before the checks, so skipped messages keep their number and a report names the
        // position in the file.
        ++n;
        const size_t len = msg.size();
        // The length test must come first: a bare F0 F7 has two bytes and no model byte to read.
        if (len < 3 || msg[2] != session.Model()) {
            report("SysEx Data No: " + std::to_string(n) + " is not Virir data -  size( " + std::to_string(len) + " )");
            continue;
        }
        if (len == 300) {
            work.UnPackR(msg);
        } else if (len > 300) {
            // Only the first 300 bytes are unpacked, so a message of 310 loses its last ten.
            work.UnPackR(Bytes(msg.begin(), msg.begin() + 300));
        } else if (len >= 257) {
            work.UnPackRIncomplete(msg);
            report("Program No: " + std::to_string(n) + " " + ProgramNameText::ShownUtf8(work.TrimName()) + " is incomplete - size( "
                   + std::to_string(len) + " )");
        } else {
            report("Program No: " + std::to_string(n) + " is corrupted - size( " + std::to_string(len) + " )");
            work.Initialize(session.Instrument());
        }
        // A record is always 256 bytes, so later records stay aligned even when the initial
        // program is missing.
        Bytes record = work.Data() ? *work.Data() : Bytes{};
        record.resize(Program::Size, 0);
        result.insert(result.end(), record.begin(), record.end());
    }
    return result;
}

}
