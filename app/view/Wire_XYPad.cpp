#include "app/view/Wire_XYPad.h"
#include "app/App.h"
#include "model/Module_GenSupport.h"
#include "model/ZeltVirCont.h"
#include "edit/ModPop.h"
#include "model/Declarations.h"
#include "model/Migration_Module.h"
#include "piano/Key_Play_Module.h"
#include "generators/view/MousePad.h"
#include "generators/view/PadControl.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {
ZeltVirCont* control(int64_t byte)
{
    if (byte < 0 || byte >= int64_t(Module_GenSupport::ParV.size()))
        return nullptr;
    return Module_GenSupport::ParV[size_t(byte)].get();
}
}

void Wire_XYPad()
{
    PadControl::ParamMax = [](int64_t byte) -> int64_t {
        const ZeltVirCont* c = control(byte);
        return c ? c->Max : 0;
    };
    PadControl::SendParam = [](int64_t byte, int64_t value) {
        // The pad's scale starts at 0; a parameter whose range starts higher gets its lowest value.
        if (ZeltVirCont* c = control(byte))
            c->setValue(int(std::clamp<int64_t>(value, c->Min, c->Max)), true);
    };
    PadControl::IsMac = [] { return Declarations::MACX; };
    MousePad::LoadBin = [](const std::string& name) -> std::optional<Bytes> {
        const MemoryBlock block = App::Instance().Preference_File_Load_Bin(name);
        if (!block)
            return std::nullopt;
        return *block;
    };
    MousePad::SaveBin = [](const std::string& name, const Bytes& bytes) {
        try {
            App::Instance().Preference_File_Save_Bin(name, std::make_shared<Bytes>(bytes));
        } catch (...) {
            // A pad file that cannot be written is not reported.
        }
    };
    MousePad::Quitting = [] { return Migration_Module::QUITED; };
    MousePad::PlayNoteON = Key_Play_Module::PlayNoteON;
    static bool quitConnected = false;
    if (QCoreApplication* app = QCoreApplication::instance(); app && !quitConnected) {
        quitConnected = true;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &MousePad::CloseAtQuit);
    }
}
