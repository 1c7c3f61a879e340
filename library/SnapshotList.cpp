/*
 * Holds no list of its own: the callers pass the session's list, and the services that hear of
 * each new row. Saving writes the start marker, the programs' data and the end marker; loading
 * finds that frame again, splits its body into records and appends them one at a time. Data
 * without a frame goes on to the SysEx reader.
 */
#include "library/SnapshotList.h"

#include "model/RecordFrame.h"
#include "model/EditSession.h"
#include "model/Program.h"

#include <QCoreApplication>

namespace SnapshotList {

namespace {
// Long loops give the event loop a turn after each item, so rows appear one by one.
void Turn() { QCoreApplication::processEvents(); }
}

void AddSnapShot(SnapshotPrograms& list, SnapshotServices& services, const Program& program)
{
    const int n = list.SnapPrgCount;
    list.SnapPrg.resize(size_t(n) + 1);
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    list.SnapPrg[size_t(n)] = copy;
    // The count goes up only once the slot is filled, so At does not reach an unfilled entry.
    list.SnapPrgCount = n + 1;
    // The window reads the count while filling the row.
    services.AddRow(n);
    services.Beep();
}

std::shared_ptr<Program> At(const SnapshotPrograms& list, int i)
{
    if (i < 0 || i >= list.SnapPrgCount || size_t(i) >= list.SnapPrg.size())
        return nullptr;
    return list.SnapPrg[size_t(i)];
}

void Clear(SnapshotPrograms& list) { list.SnapPrgCount = 0; }

Bytes SaveSnapPrg(EditSession& session)
{
    Bytes out = ToBytes(FileStart);
    // Turn lets other events run between items, so the count is read afresh on each pass and At
    // checks the index again.
    for (int i = 0; i < session.Snapshots().SnapPrgCount; ++i) {
        if (auto p = At(session.Snapshots(), i)) {
            const Bytes d = p->GetData();
            out.insert(out.end(), d.begin(), d.end());
        }
        Turn();
    }
    if (out.size() < 20) {
        session.ShowMessage("Nothing to save.");
        return {};
    }
    const Bytes end = ToBytes(FileEnd);
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

bool ReadRecords(const Bytes& data, std::vector<Bytes>& records)
{
    records.clear();
    // A library file goes on with its category names after the end marker.
    const Bytes body = RecordFrame::Body(data, RecordFrame::Find(data, FileStart, FileEnd, RecordBytes, "CATEGORY00"));
    if (body.empty())
        return false;
    // A body of 600 bytes gives records at 0 and 256; the remaining 88 bytes are too few for a
    // third.
    for (size_t k = 0; k + RecordBytes <= body.size(); k += RecordBytes)
        records.emplace_back(body.begin() + long(k), body.begin() + long(k + RecordBytes));
    return true;
}

bool LoadSnapFile(SnapshotPrograms& list, SnapshotServices& services, const Bytes& data)
{
    std::vector<Bytes> records;
    // A body shorter than one record still counts as framed: nothing is appended, the result is
    // true, and the SysEx reader is not tried.
    if (!ReadRecords(data, records))
        return false;
    for (const Bytes& r : records) {
        Program p;
        p.SetData(r);
        AddSnapShot(list, services, p);
        Turn();
    }
    return true;
}

void LoadProgramSnaps(SnapshotPrograms& list, SnapshotServices& services, const Bytes& data)
{
    if (data.size() < 200)
        return;
    if (!LoadSnapFile(list, services, data))
        services.LoadLibrarySysexFile(data);
}
}
