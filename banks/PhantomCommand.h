#pragma once

// An operation of the Phantom collection that the bank window's Phantom menus ask for.
enum class PhantomCommand {
    NewCollection,
    LoadCollectionFile,
    SaveCollectionFile,
    LoadBankFromFile,
    LoadFromUserBank, // with the user bank's index
    LoadTopOffspring,
    ExportBank, // with the index of the Phantom bank
    Copy,
    Paste,
    Initialize,
    AddCurrentProgram,
    ClearBank,
    AddInitializedBank,
    DumpToUserBank, // with the user bank's index
};
