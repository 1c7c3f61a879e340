// The generator window's settings files (genetics and morpher) and the XY pad's file, read
// as the windows read them when they open; what was read is written and reads back the same.
//
// Input: [file][bytes]; file 0 genetics, 1 morpher, 2 pad.
#include "fuzz/FuzzSupport.h"
#include "support/TestApp.h"
#include "fuzz/FuzzTarget.h"
#include "app/App.h"
#include "app/UserFiles.h"
#include "app/AppWiring.h"
#include "edit/EditorLinks.h"
#include "app/view/GeneratorsWiring.h"
#include "generators/GeneratorServices.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/GeneratorEngine.h"
#include "generators/view/MousePad.h"
#include "generators/view/MousePadOwner.h"
#include "generators/view/PadControl.h"
#include "app/AppParts.h"
#include "app/view/ToolWindows.h"
#include "support/TestToolWindows.h"
#include "support/Child.h"

namespace {

// The pad window as the X-Y PAD command makes it; it goes with its owner.
std::unique_ptr<MousePadOwner> NewPad()
{
    auto owner = std::make_unique<MousePadOwner>(ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController()), ShippedGeneratorWindowServices(TestApp().Session(), PartsTools().AddTo, TestApp().Wiring()->Links().Services()));
    owner->Show();
    return owner;
}

void run(const uint8_t* data, size_t size)
{
    fuzz::StartEditor();
    fuzz::Input in(data, size);
    const int which = in.Byte() % 3;
    const auto file = std::make_shared<Bytes>(in.Rest());
    if (which < 2) {
        const int64_t channel = which == 0 ? GeneratorEngine::GeneticsChannel : GeneratorEngine::MorpherChannel;
        UserFiles::PreferenceFileSaveBin(TestSession(), which == 0 ? "soundGen.prfn" : "soundMorph.prfn", file);
        const std::shared_ptr<GeneratorServices> links = ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController());
        GeneratorEngine g(*links);
        if (!g.LoadChannelSettings(channel))
            return;
        g.SaveChannelSettings(channel);
        GeneratorEngine back(*links);
        fuzz::Check(back.LoadChannelSettings(channel), "saved generator settings do not load");
        // The parents record is read from longer files but never written.
        fuzz::Check(back.ExcludedEntries() == g.ExcludedEntries() && back.GroupBoxes() == g.GroupBoxes() && back.PadRecord() == g.PadRecord(),
                    "generator settings changed on the way through their file");
        return;
    }
    UserFiles::PreferenceFileSaveBin(TestSession(), MousePad::FileName, file);
    // The window reads its file when it is made.
    std::unique_ptr<MousePadOwner> owner = NewPad();
    owner->Window()->FileSavePad();
    const Bytes saved = *owner->Window()->PadRecord();
    owner.reset();
    owner = NewPad();
    MousePad* pad = owner->Window();
    fuzz::Check(pad->PadRecord() && Child<PadControl>(*pad, "PadC").SavePad() == saved, "pad file does not read back");
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    std::vector<Bytes> out;
    for (int which = 0; which < 2; ++which) {
        const int64_t channel = which == 0 ? GeneratorEngine::GeneticsChannel : GeneratorEngine::MorpherChannel;
        const std::shared_ptr<GeneratorServices> links = ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController());
        GeneratorEngine g(*links);
        g.SetButFilter(3, true);
        g.SetParFilter(10, true);
        g.SaveChannelSettings(channel);
        const MemoryBlock b = UserFiles::PreferenceFileLoadBin(TestSession(), which == 0 ? "soundGen.prfn" : "soundMorph.prfn");
        out.push_back(fuzz::Join({{uint8_t(which)}, b ? *b : Bytes{}}));
    }
    out.push_back(fuzz::Join({{2}, Child<PadControl>(*NewPad()->Window(), "PadC").SavePad()}));
    return out;
}

} // namespace

ZOR_FUZZ_TARGET(generator_files, run, Seeds)
