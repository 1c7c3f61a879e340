// The OS update file as its source dialog takes it: read through the file-kind dispatcher,
// refused with a reason or handed to the transmit window's buffer whole.
#include "fuzz/FuzzSupport.h"
#include "support/TestApp.h"
#include "app/App.h"
#include "fuzz/FuzzTarget.h"
#include "model/EditSession.h"
#include "ui/OSUpdate.h"
#include "app/view/SmallDialogsWiring.h"

namespace {

// The whole input is the file, with no selector byte. LoadFile's answer is held against what
// Refusal says about the same bytes.
void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    const Bytes file(data, data + size);
    const std::string path = e.scratch + "update.syx";
    fuzz::WriteFile(path, file);
    // Emptied before the load, so bytes left by an earlier input cannot pass for this one in the
    // comparison below.
    TestApp().Session().Setup().OsUpdateData.clear();
    e.dialogAnswer = path;
    const bool taken = OSUpdate::LoadFile(TestApp().Session(), OpenUpdateFile(TestApp().Files()));
    e.dialogAnswer.clear();
    const std::string why = OSUpdate::Refusal(TestApp().Session().Model(), file);
    if (taken) {
        fuzz::Check(why.empty(), "a refused file was taken");
        fuzz::Check(TestApp().Session().Setup().OsUpdateData == file, "the update was not taken whole");
    } else {
        // Only a file under 10 bytes may be left untaken without a reason; from 10 bytes on,
        // Refusal must give one.
        fuzz::Check(file.size() < 10 || !why.empty(), "an update was not taken");
    }
    (void)OSUpdate::NeededSeconds(file.size());
    TestApp().Session().Setup().OsUpdateData.clear();
}

std::vector<Bytes> Seeds()
{
    Bytes update;
    for (int m = 0; m < 3; ++m) {
        const Bytes msg = {0xF0, 0x01, 0x29, 0x30, uint8_t(m), 0x10, 0x20, 0x7F, 0x00, 0xF7};
        update.insert(update.end(), msg.begin(), msg.end());
    }
    // The second seed holds two messages of 6 and 5 bytes, 11 in all; the third loses its closing
    // F7, leaving 29 of 30 bytes.
    return {update, {0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7, 0xF0, 0x01, 0x29, 0x01, 0xF7}, Bytes(update.begin(), update.end() - 1)};
}

} // namespace

ZOR_FUZZ_TARGET(os_update, run, Seeds)
