#include "generators/GeneratorEngine.h"
#include "model/ModelProfile.h"
#include "generators/GenRandom.h"
#include "generators/GeneratorServices.h"

#include <algorithm>

GeneratorEngine::GeneratorEngine(GeneratorServices& links) : MakeRandom([] { return GenRandom::Platform(); }), links_(links) {}

void GeneratorEngine::Constructor()
{
    GF_BUTSET.assign(1000, 0);
    GF_FILTER.assign(1000, 0);
    GF_PADSET.assign(100, 0);
    GF_MOMDAD.assign(100, 0);
    InitGenerator();
}

void GeneratorEngine::InitGenerator()
{
    switch (ModelProfile::For(links_.ModelByte()).Id) {
    case ModelId::Desktop: InitGeneratorDk(); break;
    case ModelId::Keyboard: InitGeneratorKb(); break;
    case ModelId::X4: InitGeneratorX4(); break;
    default: break;
    }
}

bool GeneratorEngine::Included(int64_t entry) const
{
    return entry >= 0 && size_t(entry) < GF_FILTER.size() && GF_FILTER[size_t(entry)] == 0;
}

// ---- filters ----

void GeneratorEngine::SetButFilter(int64_t box, bool on)
{
    if (box >= 0 && size_t(box) < GF_BUTSET.size())
        GF_BUTSET[size_t(box)] = on ? 1 : 0;
}

void GeneratorEngine::SetParFilter(int64_t entry, bool on)
{
    if (entry >= 0 && size_t(entry) < GF_FILTER.size())
        GF_FILTER[size_t(entry)] = on ? 1 : 0;
}

void GeneratorEngine::SetLayerFilter(int64_t index, bool on)
{
    if (index == 0 || index == 1)
        LAY_F[size_t(index)] = on;
}

// ---- parents record: read from a long settings file, otherwise left as it is ----

void GeneratorEngine::DefaultMomdad(int64_t) {}

// ---- settings files: filters (1000), group boxes (1000), pad record (100) ----

std::string GeneratorEngine::SettingsFileName(int64_t channel)
{
    if (channel == GeneticsChannel)
        return "soundGen.prfn";
    if (channel == MorpherChannel)
        return "soundMorph.prfn";
    return {};
}

void GeneratorEngine::SaveChannelSettings(int64_t channel)
{
    const std::string name = SettingsFileName(channel);
    if (name.empty())
        return;
    Bytes data;
    data.reserve(2100);
    data.insert(data.end(), GF_FILTER.begin(), GF_FILTER.end());
    data.insert(data.end(), GF_BUTSET.begin(), GF_BUTSET.end());
    data.insert(data.end(), GF_PADSET.begin(), GF_PADSET.end());
    links_.PrefSaveBin(name, data);
}

bool GeneratorEngine::LoadChannelSettings(int64_t channel)
{
    const std::string name = SettingsFileName(channel);
    if (name.empty())
        return false;
    const std::optional<Bytes> block = links_.PrefLoadBin(name);
    if (!block || block->size() < 1000)
        return false;
    const Bytes& b = *block;
    // A file shorter than the system writes is read as far as it goes, never past its end.
    auto copy = [&b](Bytes& to, size_t from, size_t count) {
        for (size_t n = 0; n < count && n < to.size() && from + n < b.size(); ++n)
            to[n] = b[from + n];
    };
    copy(GF_FILTER, 0, size_t(std::max<int64_t>(GenPar_Count + 1, 0)));
    copy(GF_BUTSET, 1000, 121);
    copy(GF_PADSET, 2000, 100);
    if (b.size() < 2200)
        DefaultMomdad(channel);
    else
        copy(GF_MOMDAD, 2100, 100);
    return true;
}

// ---- bar graph data ----

void GeneratorEngine::InitializeGraph(int64_t left, int64_t top, int64_t width, int64_t height)
{
    tq_Left = left;
    tq_Top = top;
    tq_Width = width;
    tq_Height = height;
    static constexpr uint32_t first[21] = {0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40,
                                           0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A, 0x35FF35, 0xFF9DCE,
                                           0x9F9FFF, 0xC2BFF0, 0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0};
    for (size_t n = 0; n <= 20; ++n)
        tq_Kolory[n] = first[n];
    for (size_t n = 21; n <= 31; ++n)
        tq_Kolory[n] = first[n - 20];
    for (uint32_t n = 32; n <= 127; ++n)
        tq_Kolory[n] = (2 * n) << 16 | (2 * n) << 8 | (256 - 2 * n);
}

void GeneratorEngine::SpaceGraphBars()
{
    tq_Par_End = int64_t(tq_Par_MA.size()) - 1;
    // Spread over the bar count, so the last bar lies inside the picture too.
    if (tq_Par_End >= 1)
        tq_Spacer = float(double(tq_Width) / double(tq_Par_End + 1));
}

// ---- entry menu ----

ValueCaptions::MenuItem GeneratorEngine::BuildEntryMenu() const
{
    using ValueCaptions::MenuItem;
    static const std::pair<int64_t, const char*> groups[] = {
        {0, "OSCILLATOR 1"}, {1, "OSCILLATOR 2"}, {2, "MIXER"},       {3, "LOW PASS FILTER"}, {4, "FILTER ENVELOPE"},
        {5, "VCA"},          {6, "VCA ENVELOPE"}, {7, "AUX ENVELOPE"}, {8, "LFO 1"},          {9, "LFO 2"},
        {10, "LFO 3"},       {11, "LFO 4"},       {12, "CONTROLLERS"}, {13, "MOD CONTROLS"},   {14, "ARP"},
        {15, "SEQUENCER"},   {20, "CLOCK"},       {21, "UNISON"}};
    MenuItem root{{}, -1, {}, true};
    root.Children.push_back(MenuItem{"NONE", -1, {}, false});
    for (const auto& [group, caption] : groups) {
        MenuItem sub{caption, -1, {}, true};
        for (int64_t i = 0; i <= GenPar_Count && size_t(i) < GenPar_Group.size(); ++i)
            if (GenPar_Group[size_t(i)] == group)
                sub.Children.push_back(MenuItem{GenPar_Desc[size_t(i)], i, {}, false});
        root.Children.push_back(std::move(sub));
    }
    return root;
}

int64_t GeneratorEngine::PadPop(int64_t, int64_t)
{
    const std::optional<int64_t> chosen = links_.PopupEntryMenu(BuildEntryMenu());
    return chosen ? *chosen : NoChoice;
}
