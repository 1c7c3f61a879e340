/*
 * Serves several instrument models with one implementation: the getters read a table set held by
 * value, and three parameter paths move program values between panels, session and instrument.
 * Edit takes a change made at a panel and ReceiveParameter one from the instrument; both store
 * through the session, and ShowParameter brings a value to the panels and graphs. These paths take
 * their indexes from Paths and do nothing when it is null.
 */
#pragma once
#include "model/InstrumentModel.h"
#include <bitset>
#include <vector>

// What the three Virir models share: each is this over its own tables. The initial program
// and the factory banks are the bundle's files unless others are handed in.
class VirirModel : public InstrumentModel {
public:
    // The struct is copied into the model but its pointers are not owned, so the tables must
    // outlive it. Profile, Nrpns and Generators are used without a null check.
    struct Tables {
        const ModelProfile* Profile;
        const NrpnIndexes* Nrpns;
        bool (*Pairs)(int64_t number);
        int64_t GlobalNrpnLast;
        const GlobalRoutines* Globals;
        const InstrumentGlobals::WindowLayout* GlobalsWindow;
        const ParameterTable::ParamRow* ParameterRows;
        const ParameterTable::ParamRow* PanelRows;
        const ParameterTable::ParamRow* SequencerKnobs;
        const Layout* Paths;
        std::vector<GeneratorList::Entry> (*Generators)();
        Screen Splash, About;
        PanelLook::Front Front;
        int GlobalDumpBytes;
    };

    const ModelProfile& Profile() const override { return *tables_.Profile; }
    std::optional<Bytes> InitialProgramFile() const override;
    const Bytes& FactoryBanks() const override;
    const NrpnIndexes& Nrpns() const override { return *tables_.Nrpns; }
    // The range test must come first because the bitset's operator[] does not check its index: 116
    // is looked up, while 117 and -1 give false.
    bool PairsNrpn(int64_t number) const override { return number >= 0 && number < 117 && paired_[size_t(number)]; }
    int64_t GlobalNrpnFirst() const override { return 384; }
    int64_t GlobalNrpnLast() const override { return tables_.GlobalNrpnLast; }
    const Layout* Paths() const override { return tables_.Paths; }
    const GlobalRoutines* Globals() const override { return tables_.Globals; }
    const InstrumentGlobals::WindowLayout* GlobalsWindow() const override { return tables_.GlobalsWindow; }
    const ParameterTable::ParamRow* ParameterRows() const override { return tables_.ParameterRows; }
    const ParameterTable::ParamRow* PanelRows() const override { return tables_.PanelRows; }
    const ParameterTable::ParamRow* SequencerKnobs() const override { return tables_.SequencerKnobs; }
    Front FrontLook() const override { return tables_.Front; }
    int GlobalDumpBytes() const override { return tables_.GlobalDumpBytes; }
    std::optional<Member> FamilyMember(int modelByte) const override;
    std::vector<GeneratorList::Entry> GeneratorEntries() const override { return tables_.Generators(); }
    Screen Splash() const override { return tables_.Splash; }
    Screen About() const override { return tables_.About; }

    // The paths of every Virir model (VirirModel_Paths.cpp).
    void Edit(EditSession& session, int source, int index, int captionKind, int nrpn, int value, bool flag) const override;
    // Where the layout makes the arpeggiator and sequencer exclude each other, a received 1 for
    // one first clears the other through Edit, then is stored.
    void ReceiveParameter(EditSession& session, long long index, long long value) const override;
    // The origin decides the reach: a panel edit updates the sequencer knobs on the main and
    // pop-up panels, an instrument change mostly those on the main one.
    void ShowParameter(const EditSession& session, const EditViews::Panels& panels, int index, int value, int origin) const override;

protected:
    VirirModel(const Tables& tables, std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks);

private:
    Tables tables_;
    std::optional<Bytes> initialProgram_;
    std::optional<Bytes> factoryBanks_;
    // The program NRPN numbers 0..116 that carry a parameter, read once from the tables.
    std::bitset<117> paired_;
};
