#include "edit/ModelPaths.h"
#include "model/EditSession.h"

#include "edit/ParameterPaths.h"

namespace ModelPaths {
namespace {
constexpr Layout X4{0x29, 63, 101, 102, 105, 104, 106, 107, 96, 110, {{{400, 400}, {401, 401}, {403, 403}}}, false,
                    ParameterPaths::SendParamChangeKB, ParameterPaths::GetParamChangeX4};
constexpr Layout Keyboard{0x27, 63, 101, 102, 105, 104, 106, 107, 96, 110, {{{400, 400}, {401, 401}, {403, 403}}}, false,
                          ParameterPaths::SendParamChangeKB, ParameterPaths::GetParamChangeKB};
// The Desktop's destination knobs of tracks 1 and 3 open the plain list (flag 0).
constexpr Layout Desktop{0x25, 62, 95, 96, 99, 98, 100, 101, 92, 108, {{{40, 0}, {441, 441}, {442, 442}}}, true,
                         ParameterPaths::SendParamChangeDK, ParameterPaths::GetParamChangeDK};
}

const Layout* For(int modelByte)
{
    switch (modelByte) {
    case 0x29: return &X4;
    case 0x27: return &Keyboard;
    case 0x25: return &Desktop;
    default: return nullptr;
    }
}

const Layout* Current(const EditSession& session) { return For(session.Model()); }
}
