#pragma once
#include "model/GeneratorList.h"
#include "model/GlobalSettings.h"
#include "model/ModelArt.h"
#include "model/ModelBanks.h"
#include "model/ModelPaths.h"
#include "model/ModelProfile.h"
#include "model/PanelLook.h"
#include "model/ProgramDumps.h"

// Everything that differs between the instruments the editor can serve. The session holds
// one; the editor asks it instead of comparing model bytes. One implementation per model
// lives in models/. Each capability is its own interface, so that a part that needs one
// (the generators their list, the splash its art) is handed only that.
class InstrumentModel : public ProgramDumps,
                        public ModelBanks,
                        public GlobalSettings,
                        public PanelLook,
                        public ModelPaths,
                        public GeneratorList,
                        public ModelArt {
public:
    // Model byte, files and folder, banks, program bytes and panel look.
    virtual const ModelProfile& Profile() const = 0;
    int Byte() const { return Profile().Byte; }
};
