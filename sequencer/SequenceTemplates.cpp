/*
 * Turns a program's sequence into a template, keeps templates as fixed-size records in the
 * sequencer state, and moves them to and from file bytes and the panel. Record enforces the size
 * that ReadFile and ApplyTemplate count on when they work by offset. Saving and applying let the
 * event loop run between items, so each works on its own copy.
 */
#include "sequencer/SequenceTemplates.h"
#include <algorithm>

#include "model/RecordFrame.h"
#include "model/DataFiles.h"
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/Program.h"

#include <QCoreApplication>

namespace SeqShared {

namespace {
void Turn() { QCoreApplication::processEvents(); }
}

Template MakeTemplate(const ModelProfile& served, const Program& program)
{
    Template t;
    t.Data = program.Sequence1();
    // Exactly 64 steps, padded with zeros or cut, so the tempo is at index 64 and ClockDiv1 at 65.
    t.Data.resize(64, 0);
    t.Data.push_back(uint8_t(program.BPM(served)));
    t.Data.push_back(uint8_t(program.ClockDiv1()));
    t.Name = program.TrimName();
    return t;
}

Bytes Record(const std::string& name, const Bytes& data)
{
    // Every record is 82 bytes, so record k starts at 82 k whatever was passed in.
    Bytes r(name.begin(), name.begin() + long(std::min<size_t>(name.size(), NameBytes)));
    r.resize(NameBytes, ' ');
    // At most 66 data bytes fit behind the name. A 4-letter name gets 12 blanks, so the data
    // starts at byte 16 in each record.
    r.insert(r.end(), data.begin(), data.begin() + long(std::min<size_t>(data.size(), RecordBytes - NameBytes)));
    r.resize(RecordBytes, 0);
    return r;
}

void NewList(SequencerState& sequencer) { sequencer.Templates = std::vector<Bytes>{}; }

void Append(SequencerState& sequencer, const std::string& name, const Bytes& data)
{
    std::optional<std::vector<Bytes>>& list = sequencer.Templates;
    if (!list)
        NewList(sequencer);
    list->push_back(Record(name, data));
}

std::vector<Bytes> ReadFile(const Bytes& fileBytes)
{
    const Bytes body = RecordFrame::Body(fileBytes, RecordFrame::Find(fileBytes, DataFiles::StartMarker,
                                                                      DataFiles::EndMarker, RecordBytes));
    std::vector<Bytes> out;
    // A rest shorter than a record is dropped: a body of 200 bytes gives two records.
    for (size_t k = 0; k + RecordBytes <= body.size(); k += RecordBytes)
        out.emplace_back(body.begin() + long(k), body.begin() + long(k + RecordBytes));
    return out;
}

Bytes SaveSequenceTemplates(EditSession& session)
{
    // Copied: a turn of the event loop may refill the list.
    const std::optional<std::vector<Bytes>> list = session.Sequencer().Templates;
    if (!list)
        return {};
    Bytes text = ToBytes(DataFiles::StartMarker);
    for (const Bytes& item : *list) {
        text.insert(text.end(), item.begin(), item.end());
        Turn();
    }
    // One record alone brings 82 bytes, so a text this short holds no record.
    if (text.size() < 20) {
        session.ShowMessage("Nothing to save.");
        return {};
    }
    const Bytes end = ToBytes(DataFiles::EndMarker);
    text.insert(text.end(), end.begin(), end.end());
    return text;
}

bool ApplyTemplate(const SequencerState& sequencer, int item, EditViews::SequencerPanel* panel)
{
    const std::optional<std::vector<Bytes>>& list = sequencer.Templates;
    if (!panel || !list || item < 1 || size_t(item) > list->size())
        return false;
    // Copied: a turn of the event loop may refill the list.
    const Bytes t = (*list)[size_t(item) - 1];
    for (int i = 0; i < 64; ++i) {
        // The tempo and ClockDiv1 bytes behind the steps are not laid onto the panel.
        panel->SeqSetValue(i, t[size_t(NameBytes) + size_t(i)], true, false);
        Turn();
    }
    panel->ReDraw(false);
    return true;
}
}
