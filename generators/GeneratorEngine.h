#pragma once
#include "base/Bytes.h"
#include "model/Program.h"
#include "model/ValueCaptions.h"
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GenRandom;
class GeneratorServices;

// Breeding function codes: the index of the genetics panel's function buttons.
namespace GeneratorFunctionCode {
inline constexpr int64_t Mix = 0;
inline constexpr int64_t Morph = 1;
inline constexpr int64_t Mutate = 2;
inline constexpr int64_t Random = 3;
}

// The generator engine: the entry list of the current model (which program bytes the
// generators may change), the exclusion filters, the XY-pad record and the parents record,
// breeding, morphing, the data of the morph bar graph and the entry menu, and the settings
// file of the panel that owns it. Every owner makes its own, with the editor's services; the
// entry list is the served model's, built when the engine is made.
// Owners: each exclude-parameter filter panel (genetics: channel 77, morpher: 88) and each
// XY pad's preset list, which uses only the entry list and PadPop. The genetics panel calls
// Breed and reads the results' BredChildren; the morpher sets the morph programs,
// calls MorphFunction and reads the results' Morphers; the generator window calls
// LoadChannelSettings once (then MarkSettingsTried) and SaveChannelSettings on each switch.
//
// Entries are referred to by number (their position in the list) everywhere outside the
// list: the filter bytes, the settings files, the menu tags and the XY pad's axes.
class GeneratorEngine {
public:
    // Channels: which panel a settings-file operation is for.
    static constexpr int64_t GeneticsChannel = 77; // "soundGen.prfn"
    static constexpr int64_t MorpherChannel = 88;  // "soundMorph.prfn"
    static constexpr int64_t NoChoice = 10000;     // PadPop: the menu was dismissed

    // The bar graph's data, drawn by generators/view/GenBarGraph.
    struct Graph {
        int64_t Left = 0, Top = 0, Width = 0, Height = 0;
        std::array<uint32_t, 257> GroupColours{}; // 0xRRGGBB per group number
        std::vector<int64_t> BarsA, BarsB, BarsResult, BarGroups;
        int64_t LastBar = 0; // index of the last bar
        float BarPitch = 0;  // bar pitch and bar width
    };
    // Makes the random source of one breeding run.
    using RandomSource = std::function<std::unique_ptr<GenRandom>()>;

    // random: the breeding runs' source; none: the platform's.
    explicit GeneratorEngine(GeneratorServices& links, RandomSource random = {});
    virtual ~GeneratorEngine() = default;

    // Pops up the menu of entries by group (at the mouse; x and y are not used). Returns the
    // chosen entry number, -1 for "NONE", NoChoice when dismissed.
    virtual int64_t PadPop(int64_t x, int64_t y);
    // Fills the results' Morphers[0..100] from program A to program B.
    virtual void MorphFunction();
    // Sets the graph's rectangle and the group colours (the view makes the buffer).
    virtual void InitializeGraph(int64_t left, int64_t top, int64_t width, int64_t height);
    // Collects the bars of one morph step, then SpaceGraphBars (the view then paints them).
    virtual void CollectGraph(int64_t step);
    virtual void SpaceGraphBars();
    // Settings file of a channel: true when a file of at least 1000 bytes was read.
    virtual bool LoadChannelSettings(int64_t channel);
    virtual void SaveChannelSettings(int64_t channel);
    virtual void SetButFilter(int64_t box, bool on);
    virtual void SetParFilter(int64_t entry, bool on);

    // ---- parents record ----
    virtual void DefaultMomdad(int64_t channel);

    virtual void SetLayerFilter(int64_t index, bool on);
    // Breeds 128 children of the bank-memory slots (bank1, program1) and (bank2, program2)
    // into the results' BredChildren by a GeneratorFunctionCode.
    virtual void Breed(int64_t function, int64_t bank1, int64_t program1, int64_t bank2, int64_t program2);

    // The entry menu as plain data (the root of what PadPop shows).
    ValueCaptions::MenuItem BuildEntryMenu() const;
    // True when entry j takes part (its filter byte is 0).
    bool Included(int64_t entry) const;

    // ---- the entry list, fixed once the engine is made ----
    const std::vector<int64_t>& EntryParameter() const { return entryParameter_; }     // byte of each entry (0..199)
    const std::vector<std::string>& EntryDescription() const { return entryDescription_; }
    const std::vector<int64_t>& EntryGroup() const { return entryGroup_; } // 0..23, 100 for the name characters
    int64_t LastEntry() const { return lastEntry_; }             // number of the last entry (not a count)
    int64_t LastUsableEntry() const { return lastUsableEntry_; } // the last before the name characters

    // ---- the morpher's programs A (step 0) and B (step 100), set before each morph ----
    // Kept as copies of their bytes, so a later change in the bank memory leaves the morph
    // alone; a program without a whole block morphs nothing.
    void SetMorphPrograms(const Program& a, const Program& b);
    // The copies last set; null before the first.
    const Program* MorphA() const { return morphA_ ? &*morphA_ : nullptr; }
    const Program* MorphB() const { return morphB_ ? &*morphB_ : nullptr; }

    const Graph& GraphData() const { return graph_; }

    // ---- filters and records ----
    // Whether the generator window has tried to read the settings file.
    bool SettingsTried() const { return settingsTried_; }
    void MarkSettingsTried() { settingsTried_ = true; }
    const Bytes& GroupBoxes() const { return groupBoxes_; }           // 1000 bytes: byte n is 1 while box n is on
    const Bytes& ExcludedEntries() const { return excludedEntries_; } // 1000 bytes: byte n is 1 while entry n is out
    const Bytes& PadRecord() const { return padRecord_; } // the XY pad's record, carried in the settings file
    void SetPadRecord(const Bytes& record) { padRecord_ = record; }
    const Bytes& ParentsRecord() const { return parentsRecord_; } // 100 bytes
    // Morphing moves entries only while switch 0 is on.
    const std::array<bool, 2>& LayerSwitches() const { return layerSwitches_; }

private:
    void AppendEntry(std::string desc, int64_t byte, int64_t group);
    // The model's entries, the 64 sequencer steps, then the 16 name characters.
    void BuildList();
    static std::string SettingsFileName(int64_t channel);

protected:
    GeneratorServices& links_;

private:
    RandomSource random_;
    std::vector<int64_t> entryParameter_;
    std::vector<std::string> entryDescription_;
    std::vector<int64_t> entryGroup_;
    int64_t lastEntry_ = 0;
    int64_t lastUsableEntry_ = 0;
    std::optional<Program> morphA_, morphB_;
    Graph graph_;
    bool settingsTried_ = false;
    Bytes groupBoxes_, excludedEntries_, padRecord_, parentsRecord_;
    std::array<bool, 2> layerSwitches_{};
};
