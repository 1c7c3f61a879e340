#pragma once
#include "base/Bytes.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

class EditSession;
class Program;
struct ModelProfile;
struct SequencerState;
namespace EditViews {
class SequencerPanel;
}

// Sequence templates: the 64 step values of a program with its name, tempo and
// ClockDiv1 byte (82-byte records), the session's template list, and the template file
// ("Virir  Data >" + records + "< Virir  Data"). The template window shows the list.
namespace SeqShared {

inline constexpr int RecordBytes = 82;
inline constexpr int NameBytes = 16;

// The list is the sequencer state's (SequencerState::Templates).

// The template files, which the application's file commands load and save; the template window
// is handed them when it is made.
class TemplateTargets {
public:
    virtual ~TemplateTargets() = default;
    // The file commands by file kind (12: the template list): the bytes of the file opened,
    // nothing when none was read.
    virtual std::optional<Bytes> LoadFromFile(int kind, const std::string& name, int bank, int unused) = 0;
    virtual void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) = 0;
};

// The template's name as passed and its 66 data bytes (steps, tempo, ClockDiv1).
struct Template {
    std::string Name;
    Bytes Data;
};
// The tempo byte is read as the served model keeps it.
Template MakeTemplate(const ModelProfile& served, const Program& program);
// The stored record: name padded with blanks to 16 bytes, then the data.
Bytes Record(const std::string& name, const Bytes& data);
// Appends a record to the list (which must exist).
void Append(SequencerState& sequencer, const std::string& name, const Bytes& data);
// A new, empty list in place of the old one.
void NewList(SequencerState& sequencer);
// The records framed in a template file; the whole records only.
std::vector<Bytes> ReadFile(const Bytes& fileBytes);
// The template file of the list; empty without a list, or after "Nothing to save."
Bytes SaveSequenceTemplates(EditSession& session);
// Lays item (counted from 1) onto the panel: 64 steps in order, sent, then one redraw.
// False when there is no such item or no panel.
bool ApplyTemplate(const SequencerState& sequencer, int item, EditViews::SequencerPanel* panel);
}
