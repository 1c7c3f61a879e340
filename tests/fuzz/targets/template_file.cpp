// The sequence template file, loaded through the file-kind dispatcher by the template window's
// "Load"; a list that loaded saves and reads back unchanged.
#include "fuzz/FuzzSupport.h"
#include "support/TestApp.h"
#include "fuzz/FuzzTarget.h"
#include "app/App.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "support/TestToolWindows.h"
#include "model/EditSession.h"
#include "sequencer/SequenceTemplates.h"

namespace {

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    const std::string path = e.scratch + "templates.m_s";
    fuzz::WriteFile(path, Bytes(data, data + size));
    e.dialogAnswer = path;
    // The answer to the file dialog has to be set before this action and is cleared after it, so
    // it does not stay for a later input.
    SeqTemplatesWindow::Open(PartsTools().SeqTemplates, TestApp().Session(), TestApp().TemplateFiles())->BevelBAction(3);
    e.dialogAnswer.clear();

    EditSession& session = TestApp().Session();
    const std::optional<std::vector<Bytes>>& list = session.Sequencer().Templates;
    // A load that left no list, or an empty one, gives nothing to compare.
    if (list && !list->empty()) {
        for (const Bytes& r : *list)
            fuzz::Check(r.size() == size_t(SeqShared::RecordBytes), "template record of another length");
        const Bytes saved = SeqShared::SaveSequenceTemplates(session);
        // The list is compared, not the input with the saved bytes: a file may load and still
        // differ from the form the writer gives it.
        fuzz::Check(SeqShared::ReadFile(saved) == *list, "template file does not read back");
    }
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    EditSession& session = TestApp().Session();
    SeqShared::NewList(session.Sequencer());
    Bytes steps(66);
    // The remainder keeps step values within 0..127: index 42 gives 126 and index 43 gives 1.
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i] = uint8_t(i * 3 % 128);
    SeqShared::Append(session.Sequencer(), "Walking", steps);
    // The same marker-like text goes into a name here and into the step bytes below, so both
    // places in a record are tried.
    SeqShared::Append(session.Sequencer(), "< Virir  Data", steps);
    Bytes spelled = ToBytes("< Virir  Data");
    // The 13 characters are filled up with sevens to the 66 bytes the other records use.
    spelled.resize(66, 7);
    SeqShared::Append(session.Sequencer(), "Spelled", spelled);
    const Bytes file = SeqShared::SaveSequenceTemplates(session);
    SeqShared::NewList(session.Sequencer());
    return {file, Bytes(file.begin(), file.begin() + 120)};
}

} // namespace

ZOR_FUZZ_TARGET(template_file, run, Seeds)
