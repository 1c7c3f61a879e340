#include "model/EditorPrefs.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/QuitAndSave.h"
#include "model/AppFolders.h"
#include "base/TextLines.h"

namespace EditorPrefs {

namespace {
constexpr size_t StoreLines = 41;
constexpr size_t ColorLines = 6;

int64_t StartValue(size_t k) { return k == 0 ? 1 : 0; }

// What each switch's users can hold: the wheel step is added to control values (bounded
// there to a million), the drag mode and the sequencer method are rows of the
// preferences window's boxes; the reserved ones are only written back.
bool InRange(size_t k, int64_t v)
{
    switch (k) {
    case 0: return v >= -1'000'000 && v <= 1'000'000;
    case 1: return v >= 0 && v <= 2;
    case 2: return v >= 0 && v <= 1;
    default: return true;
    }
}
}

bool ReadWritePref(EditSession& session, SettingsAccess access)
{
    auto& [ControlPrefs, PrefColor] = session.Prefs();
    if (access == SettingsAccess::Read) {
        // A file that cannot be opened keeps every preference.
        const std::optional<Bytes> data = TextLines::ReadFile(AppFolders::SettingsReadPath(session.Profile(), RunState::PrefFileName(session.Profile())));
        if (!data)
            return true;
        // Only the first lines carry anything; the rest are dropped.
        std::vector<std::string> lines = TextLines::Split(*data);
        if (lines.size() > StoreLines)
            lines.resize(StoreLines);
        lines.resize(StoreLines);
        for (size_t k = 0; k < ColorLines; ++k)
            PrefColor[k] = lines[k];
        for (size_t k = 0; k < ControlPrefs.size(); ++k) {
            const int64_t v = TextLines::Val(lines[k + ColorLines]);
            ControlPrefs[k] = InRange(k, v) ? v : StartValue(k);
        }
        return true;
    }
    if (access == SettingsAccess::Write) {
        std::string text;
        for (size_t k = 0; k < ColorLines; ++k)
            text += PrefColor[k].value_or("") + "\n";
        for (int64_t v : ControlPrefs)
            text += std::to_string(v) + "\n";
        try {
            return QuitAndSave::SaveFile(session.Damaged(), session.QuitSave(), AppFolders::SettingsWritePath(session.Profile(), RunState::PrefFileName(session.Profile())), ToBytes(text));
        } catch (...) {
            return false;
        }
    }
    return true;
}
}
