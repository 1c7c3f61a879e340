/*
 * Keeps program copies in one module-wide list and turns that list into a framed byte file and
 * back. Loading cuts the framed body into 256-byte records, wraps each in a program and appends it
 * the same way as a single snapshot. Each addition reports to the connected services, so Connect
 * has to come before the first one.
 */
#include "library/QSnapShots.h"

#include "model/RecordFrame.h"
#include "base/ModuleState.h"
#include "model/Program_Hooks.h"
#include "model/TQ_Program.h"

#include <QCoreApplication>
#include <stdexcept>

namespace QSnapShots {
State state;
// SnapPrg and SnapPrgCount are references into this object, so the reset assigns to it in place.
static const ModuleState::Registrar reg("QSnapShots", [] { state = State{}; });

namespace {
SnapshotServices* services = nullptr;
// Long loops give the event loop a turn after each item, so rows appear one by one.
void Turn() { QCoreApplication::processEvents(); }
}

void Connect(SnapshotServices& s) { services = &s; }
void Disconnect() { services = nullptr; }
bool Connected() { return services != nullptr; }

// Throws before Connect and after Disconnect, so callers never get a null reference.
SnapshotServices& Services()
{
    if (!services)
        throw std::logic_error("QSnapShots: no services connected");
    return *services;
}

void AddSnapShot(const TQ_Program& program)
{
    const int n = SnapPrgCount;
    // After Clear the count is 0 while the old entries remain; resizing to n + 1 drops them and
    // makes n the last slot.
    SnapPrg.resize(size_t(n) + 1);
    auto copy = std::make_shared<TQ_Program>();
    copy->CopyFrom(program);
    SnapPrg[size_t(n)] = copy;
    SnapPrgCount = n + 1;
    // The window reads the count while filling the row.
    Services().AddRow(n);
    Services().Beep();
}

std::shared_ptr<TQ_Program> At(int i)
{
    if (i < 0 || i >= SnapPrgCount || size_t(i) >= SnapPrg.size())
        return nullptr;
    return SnapPrg[size_t(i)];
}

void Clear() { SnapPrgCount = 0; }

Bytes Save_SnapPrg()
{
    Bytes out = toBytes(FileStart);
    for (int i = 0; i < SnapPrgCount; ++i) {
        if (auto p = At(i)) {
            const Bytes d = p->GetData();
            out.insert(out.end(), d.begin(), d.end());
        }
        Turn();
    }
    // The start marker alone is 13 bytes, so a size under 20 means that no record followed it.
    if (out.size() < 20) {
        Program_Hooks::User().ShowMessage("Nothing to save.");
        return {};
    }
    const Bytes end = toBytes(FileEnd);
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
    for (size_t k = 0; k + RecordBytes <= body.size(); k += RecordBytes)
        records.emplace_back(body.begin() + long(k), body.begin() + long(k + RecordBytes));
    return true;
}

bool Load_Snap_File(const Bytes& data)
{
    std::vector<Bytes> records;
    if (!ReadRecords(data, records))
        return false;
    for (const Bytes& r : records) {
        TQ_Program p;
        p.SetData(r);
        AddSnapShot(p);
        Turn();
    }
    return true;
}

void Load_ProgramSnaps(const Bytes& data)
{
    if (data.size() < 200)
        return;
    // The fallback gets the whole data, and only when no frame was found.
    if (!Load_Snap_File(data))
        Services().Load_LibrarySysex_File(data);
}
}
