/*
 * Holds the entry list of the generators, the filters over it, their settings files and the layout
 * data for the bar graph. The constructor sizes the filter and record arrays, then builds the list
 * from the model's entries, the sequencer steps and the name characters. An entry's index in that
 * list also identifies it in the exclusion flags, the settings files and the menu. Saving and
 * loading work on the same arrays that the filter setters change.
 */
#include "generators/GeneratorEngine.h"
#include "model/GeneratorList.h"
#include "generators/GenRandom.h"
#include "generators/GeneratorServices.h"

#include <algorithm>

GeneratorEngine::GeneratorEngine(GeneratorServices& links, RandomSource random)
    : links_(links), random_(std::move(random))
{
    // SaveChannelSettings writes these arrays whole and LoadChannelSettings reads at fixed
    // offsets, so their sizes are part of the file layout.
    groupBoxes_.assign(1000, 0);
    excludedEntries_.assign(1000, 0);
    padRecord_.assign(100, 0);
    parentsRecord_.assign(100, 0);
    BuildList();
}

void GeneratorEngine::AppendEntry(std::string desc, int64_t byte, int64_t group)
{
    entryDescription_.push_back(std::move(desc));
    entryParameter_.push_back(byte);
    entryGroup_.push_back(group);
}

void GeneratorEngine::BuildList()
{
    const std::vector<GeneratorList::Entry> entries = links_.Generators().GeneratorEntries();
    // A model without generators has no list, not even the steps and the name.
    if (entries.empty())
        return;
    for (const GeneratorList::Entry& e : entries)
        AppendEntry(e.Description, e.Byte, e.Group);
    // The 64 sequencer steps, track by track.
    for (int64_t track = 1; track <= 4; ++track)
        for (int64_t step = 1; step <= 16; ++step)
            AppendEntry("Seq " + std::to_string(track) + " Step " + std::to_string(step),
                        119 + 16 * (track - 1) + step, 15 + track);
    // The steps took bytes 119 + 1 = 120 (track 1, step 1) to 119 + 48 + 16 = 183 (track 4, step
    // 16), in groups 16 to 19. This index is taken before the name characters, bytes 184 to 199,
    // are added, so it leaves them out.
    lastUsableEntry_ = int64_t(entryParameter_.size()) - 1;
    for (int64_t k = 1; k <= 16; ++k)
        AppendEntry("Name Char " + std::to_string(k), 183 + k, 100);
    lastEntry_ = int64_t(entryParameter_.size()) - 1;
}

namespace {
Program OwnCopy(const Program& p)
{
    Program copy;
    if (p.Data())
        copy.SetData(*p.Data());
    return copy;
}
}

void GeneratorEngine::SetMorphPrograms(const Program& a, const Program& b)
{
    morphA_ = OwnCopy(a);
    morphB_ = OwnCopy(b);
}

// The flags mark exclusion, so 0 means included; an index outside the array counts as not
// included.
bool GeneratorEngine::Included(int64_t entry) const
{
    return entry >= 0 && size_t(entry) < excludedEntries_.size() && excludedEntries_[size_t(entry)] == 0;
}

// ---- filters ----

void GeneratorEngine::SetButFilter(int64_t box, bool on)
{
    if (box >= 0 && size_t(box) < groupBoxes_.size())
        groupBoxes_[size_t(box)] = on ? 1 : 0;
}

void GeneratorEngine::SetParFilter(int64_t entry, bool on)
{
    if (entry >= 0 && size_t(entry) < excludedEntries_.size())
        excludedEntries_[size_t(entry)] = on ? 1 : 0;
}

void GeneratorEngine::SetLayerFilter(int64_t index, bool on)
{
    if (index == 0 || index == 1)
        layerSwitches_[size_t(index)] = on;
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

// The parts lie at 0, 1000 and 2000 and make 2,100 bytes. The parents record is not written, so
// loading such a file leaves that record as it is.
void GeneratorEngine::SaveChannelSettings(int64_t channel)
{
    const std::string name = SettingsFileName(channel);
    if (name.empty())
        return;
    Bytes data;
    data.reserve(2100);
    data.insert(data.end(), excludedEntries_.begin(), excludedEntries_.end());
    data.insert(data.end(), groupBoxes_.begin(), groupBoxes_.end());
    data.insert(data.end(), padRecord_.begin(), padRecord_.end());
    links_.PrefSaveBin(name, data);
}

bool GeneratorEngine::LoadChannelSettings(int64_t channel)
{
    const std::string name = SettingsFileName(channel);
    if (name.empty())
        return false;
    const std::optional<Bytes> block = links_.PrefLoadBin(name);
    // Under 1,000 bytes the filters cannot be complete, so the file is refused before any array
    // changes.
    if (!block || block->size() < 1000)
        return false;
    const Bytes& b = *block;
    // A file shorter than the system writes is read as far as it goes, never past its end.
    auto copy = [&b](Bytes& to, size_t from, size_t count) {
        for (size_t n = 0; n < count && n < to.size() && from + n < b.size(); ++n)
            to[n] = b[from + n];
    };
    copy(excludedEntries_, 0, size_t(std::max<int64_t>(lastEntry_ + 1, 0)));
    copy(groupBoxes_, 1000, 121);
    copy(padRecord_, 2000, 100);
    if (b.size() < 2200)
        DefaultMomdad(channel);
    else
        copy(parentsRecord_, 2100, 100);
    return true;
}

// ---- bar graph data ----

void GeneratorEngine::InitializeGraph(int64_t left, int64_t top, int64_t width, int64_t height)
{
    graph_.Left = left;
    graph_.Top = top;
    graph_.Width = width;
    graph_.Height = height;
    static constexpr uint32_t first[21] = {0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40,
                                           0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A, 0x35FF35, 0xFF9DCE,
                                           0x9F9FFF, 0xC2BFF0, 0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0};
    for (size_t n = 0; n <= 20; ++n)
        graph_.GroupColours[n] = first[n];
    for (size_t n = 21; n <= 31; ++n)
        graph_.GroupColours[n] = first[n - 20];
    // Red and green rise while blue falls: n = 32 gives 0x4040C0 and n = 127 gives 0xFEFE02. At
    // 128 the doubled value would no longer fit in its byte.
    for (uint32_t n = 32; n <= 127; ++n)
        graph_.GroupColours[n] = (2 * n) << 16 | (2 * n) << 8 | (256 - 2 * n);
}

void GeneratorEngine::SpaceGraphBars()
{
    // This is -1 without bars; with none or one, BarPitch keeps its value. A width of 300 and 100
    // bars give a pitch of 3, so the last bar starts 297 from the left.
    graph_.LastBar = int64_t(graph_.BarsA.size()) - 1;
    // Spread over the bar count, so the last bar lies inside the picture too.
    if (graph_.LastBar >= 1)
        graph_.BarPitch = float(double(graph_.Width) / double(graph_.LastBar + 1));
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
    // A leaf carries its entry index; NONE and the submenu heads carry -1. Groups 16 to 19 and
    // 100, which BuildList gives the steps and name characters, have no heading here, so those
    // entries are not offered.
    MenuItem root{{}, -1, {}, true};
    root.Children.push_back(MenuItem{"NONE", -1, {}, false});
    for (const auto& [group, caption] : groups) {
        MenuItem sub{caption, -1, {}, true};
        for (int64_t i = 0; i <= lastEntry_ && size_t(i) < entryGroup_.size(); ++i)
            if (entryGroup_[size_t(i)] == group)
                sub.Children.push_back(MenuItem{entryDescription_[size_t(i)], i, {}, false});
        root.Children.push_back(std::move(sub));
    }
    return root;
}

int64_t GeneratorEngine::PadPop(int64_t, int64_t)
{
    // A dismissed menu gives NoChoice; otherwise the number from the menu is passed on unchanged.
    const std::optional<int64_t> chosen = links_.PopupEntryMenu(BuildEntryMenu());
    return chosen ? *chosen : NoChoice;
}
