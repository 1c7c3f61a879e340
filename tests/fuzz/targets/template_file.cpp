// The sequence template file, loaded through the file-kind dispatcher into the template
// window as its "Load" does; a list that loaded saves and reads back unchanged.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "app/Files_Module.h"
#include "sequencer/Seq_Module_Templates.h"

namespace {

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    const std::string path = e.scratch + "templates.m_s";
    fuzz::WriteFile(path, Bytes(data, data + size));
    e.dialogAnswer = path;
    Files_Module::F_LOAD(Files_Module::KindTemplates, "", 0, 0);
    e.dialogAnswer.clear();

    if (Seq_Module::SEQ_COL && !Seq_Module::SEQ_COL->empty()) {
        for (const Bytes& r : *Seq_Module::SEQ_COL)
            fuzz::Check(r.size() == size_t(Seq_Module::RecordBytes), "template record of another length");
        const Bytes saved = Seq_Module::Save_Sequence_Templates();
        fuzz::Check(Seq_Module::ReadFile(saved) == *Seq_Module::SEQ_COL, "template file does not read back");
    }
}

std::vector<Bytes> seeds()
{
    fuzz::StartEditor();
    Seq_Module::NewList();
    Bytes steps(66);
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i] = uint8_t(i * 3 % 128);
    Seq_Module::Append("Walking", steps);
    Seq_Module::Append("< Virir  Data", steps);
    Bytes spelled = toBytes("< Virir  Data");
    spelled.resize(66, 7);
    Seq_Module::Append("Spelled", spelled);
    const Bytes file = Seq_Module::Save_Sequence_Templates();
    Seq_Module::NewList();
    return {file, Bytes(file.begin(), file.begin() + 120)};
}

} // namespace

ZOR_FUZZ_TARGET(template_file, run, seeds)
