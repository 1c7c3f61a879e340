// Program dumps decoded into a program, and every accessor of the program on the result;
// a 256-byte program written as a dump reads back the same.
//
// Input: [mode][bytes]; mode 0 a program or edit-buffer dump, 1 a dump cut short,
// 2 a raw parameter block.
#include "model/LibrarySink.h"
#include "fuzz/FuzzSupport.h"
#include "app/App.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "midi/ProgramSend.h"
#include "base/RuntimeErrors.h"
#include "model/Program.h"

namespace {

// The accessors raise these two by design (to the event that started the work).
template <typename F>
void Guarded(F f)
{
    try {
        f();
    } catch (const NilObjectException&) {
    } catch (const OutOfBoundsException&) {
    }
}

void run(const uint8_t* data, size_t size)
{
    fuzz::StartEditor();
    fuzz::Input in(data, size);
    const uint8_t mode = in.Byte() % 3;
    const Bytes bytes = in.Rest();
    Program p;
    p.Initialize(TestSession().Instrument());
    Guarded([&] {
        if (mode == 0)
            p.SetSyxdata(bytes);
        else if (mode == 1)
            p.UnPackRIncomplete(bytes);
        else
            p.SetData(bytes);
    });
    Guarded([&] { (void)p.Name(); });
    Guarded([&] { (void)p.TrimName(); });
    Guarded([&] { (void)p.Cat(); });
    Guarded([&] { (void)TestSession().Library().CategoryOf(p); });
    Guarded([&] { (void)p.Sequence1(); });
    Guarded([&] { (void)p.BPM(TestSession().Profile()); });
    Guarded([&] { (void)p.ClockDiv1(); });
    Guarded([&] { (void)p.ClockDiv2(); });
    Guarded([&] { (void)p.GetLayerA(); });
    Guarded([&] { (void)p.ArpOn(TestSession().Profile()); });
    Guarded([&] { (void)p.IsWhole(); });
    Guarded([&] { (void)p.GetData(); });

    Program copy;
    Guarded([&] { copy.CopyFrom(p); });
    Guarded([&] { copy.SetName("Renamed"); });
    Guarded([&] { copy.SetCat(7); });
    Guarded([&] { copy.SetLayerA(p.GetLayerA()); });

    if (p.Data() && p.Data()->size() == 256) {
        Program back;
        back.SetSyxdata(ProgramSend::FormatProgramDump(TestApp().Session().Model(), p, 2, 77));
        fuzz::Check(back.Data() && *back.Data() == *p.Data(), "program dump does not read back");
        back.SetSyxdata(ProgramSend::FormatProgramEdit(TestApp().Session().Model(), TestApp().Session().Out(), p));
        fuzz::Check(back.Data() && *back.Data() == *p.Data(), "edit-buffer dump does not read back");
    }
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    Program p;
    p.Initialize(TestSession().Instrument());
    p.SetName("Seed Program");
    p.SetCat(3);
    auto with = [](uint8_t mode, const Bytes& b) { return fuzz::Join({{mode}, b}); };
    const Bytes dump = ProgramSend::FormatProgramDump(TestApp().Session().Model(), p, 1, 10);
    return {with(0, dump), with(0, ProgramSend::FormatProgramEdit(TestApp().Session().Model(), TestApp().Session().Out(), p)), with(1, Bytes(dump.begin(), dump.begin() + 120)),
            with(2, p.GetData())};
}

} // namespace

ZOR_FUZZ_TARGET(program_decode, run, Seeds)
