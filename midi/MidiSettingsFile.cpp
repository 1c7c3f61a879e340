/*
 * Keeps the installed file in a function-local static: null before Install, and not owned here.
 */
#include "midi/MidiSettingsFile.h"

namespace {
MidiSettingsFile*& slot()
{
    static MidiSettingsFile* file = nullptr;
    return file;
}
}

void MidiSettingsFile::Install(MidiSettingsFile* file) { slot() = file; }
MidiSettingsFile* MidiSettingsFile::Installed() { return slot(); }
