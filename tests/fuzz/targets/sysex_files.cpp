// Program and bank SysEx files and the all-banks file, opened through the file-kind
// dispatcher as the open commands do; a bank that loaded saves and reloads unchanged.
//
// Input: [kind pick][bank][file bytes].
#include "model/SysexImport.h"
#include "app/App.h"
#include "fuzz/FuzzSupport.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "model/RunState.h"
#include "app/FileCommands.h"
#include "model/DataFiles.h"

namespace {

// The first input byte, modulo six, indexes this table. Seeds() picks by position too, so
// reordering the entries would hand its files to other kinds.
constexpr int64_t Kinds[] = {FileCommands::KindAllBanks, FileCommands::KindBank, FileCommands::KindPrograms,
                             FileCommands::KindProgram, FileCommands::KindRawSysex, FileCommands::KindBankPlain};

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    fuzz::Input in(data, size);
    const int64_t kind = Kinds[in.Byte() % std::size(Kinds)];
    // The remainder keeps the sign of the signed byte: 255 reads as -1 and stays -1, 200 reads as
    // -56 and gives -6.
    const int64_t bank = int8_t(in.Byte()) % 10; // -9..9: the valid banks and some beyond
    const std::string path = e.scratch + "opened.syx";
    fuzz::WriteFile(path, in.Rest());
    e.dialogAnswer = path;
    TestApp().Files().LoadFromFile(kind, "", bank);
    e.dialogAnswer.clear();
    SysexImport::SortSysexFile(TestApp().Files().Dialog().Contents ? *TestApp().Files().Dialog().Contents : Bytes{});

    // Banks outside the range were still tried in the load above, but they are kept away from the
    // save and reload.
    if (kind == FileCommands::KindBank && bank >= 0 && bank <= RunState::BankBound) {
        const Bytes saved = DataFiles::SaveProgramBank(TestSession(), int(bank));
        if (!saved.empty()) {
            DataFiles::LoadProgramBank(TestSession(), saved, int(bank));
            // Compares two saves, not the save with the input, so a file the reader accepts in
            // another form is no failure.
            fuzz::Check(DataFiles::SaveProgramBank(TestSession(), int(bank)) == saved, "bank file does not read back");
        }
    }
    e.hub->DeliverPending();
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    // Puts the two bytes in front that run() takes off before the file itself.
    auto with = [](uint8_t pick, uint8_t bank, const Bytes& b) { return fuzz::Join({{pick, bank}, b}); };
    const Bytes bank = DataFiles::SaveProgramBank(TestSession(), 1);
    // A bank shorter than 300 bytes gives an empty seed, as the copy would otherwise run past its
    // end.
    const Bytes oneProgram = bank.size() >= 300 ? Bytes(bank.begin(), bank.begin() + 300) : Bytes{};
    return {with(0, 0, DataFiles::SaveVirirAllBanks(TestSession())), with(1, 1, bank), with(2, 0, bank),
            with(3, 0, oneProgram), with(4, 0, oneProgram)};
}

} // namespace

ZOR_FUZZ_TARGET(sysex_files, run, Seeds)
