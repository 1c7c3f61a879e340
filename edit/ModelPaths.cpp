/*
 * Holds one constant parameter layout per instrument model and finds it by model id, by model byte
 * or by the session's current model. The lookups end in Of, whose null result for other models has
 * to be checked by the caller.
 */
#include "edit/ModelPaths.h"
#include "model/EditSession.h"

namespace ModelPaths {
namespace {
constexpr Layout X4{ModelId::X4, 63, 101, 102, 105, 104, 106, 107, 96, 110, {{{400, 400}, {401, 401}, {403, 403}}}, false};
// The same numbers as the X4; just the model id differs.
constexpr Layout Keyboard{ModelId::Keyboard, 63, 101, 102, 105, 104, 106, 107, 96, 110, {{{400, 400}, {401, 401}, {403, 403}}}, false};
// The Desktop's destination knobs of tracks 1 and 3 open the plain list (flag 0).
constexpr Layout Desktop{ModelId::Desktop, 62, 95, 96, 99, 98, 100, 101, 92, 108, {{{40, 0}, {441, 441}, {442, 442}}}, true};
}

const Layout* Of(ModelId model)
{
    switch (model) {
    case ModelId::X4: return &X4;
    case ModelId::Keyboard: return &Keyboard;
    case ModelId::Desktop: return &Desktop;
    default: return nullptr;
    }
}

const Layout* For(int modelByte) { return Of(ModelProfile::For(modelByte).Id); }

const Layout* Current(const EditSession& session) { return For(session.Model()); }
}
