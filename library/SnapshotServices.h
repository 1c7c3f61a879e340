#pragma once
#include "base/Bytes.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QImage;
class Program;

// What the snapshot list and its window need of other parts; app/ implements it and hands it
// to the window when it makes it and to the list's calls that reach out.
class SnapshotServices {
public:
    // A pop-up menu item: its text and its tag ("-" is a separator).
    using MenuItems = std::vector<std::pair<std::string, int>>;
    virtual ~SnapshotServices() = default;

    // The window: adds and fills the row of snapshot n (only once it has been opened).
    virtual void AddRow(int n) = 0;
    virtual void Beep() = 0;
    // Frameless data handed on as the file-kind dispatcher's SysEx library reader.
    virtual void LoadLibrarySysexFile(const Bytes& data) = 0;
    virtual void SendEditProgram(std::shared_ptr<Program> program, bool display) = 0;
    // All Notes Off on all 16 channels.
    virtual void SetSilence() = 0;
    // Category pop-up of the library's categories: the number chosen, or -1.
    virtual int SetCategory() = 0;
    // Pop-up menu at the mouse: the chosen tag, -1 when dismissed.
    virtual int PopupMenu(const MenuItems& items) = 0;
    // The program-wide copy buffer: replaced by the given programs; its count; the caption of
    // what it holds; and its programs in buffer order.
    virtual void CopyAddProgramsFromSnap(const std::vector<std::shared_ptr<Program>>& programs) = 0;
    virtual int CopyCount() = 0;
    virtual std::string CopyRangeString(bool all) = 0;
    virtual std::vector<std::shared_ptr<Program>> CopyPrograms() = 0;
    // Save and load by file kind.
    virtual void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) = 0;
    virtual void LoadFromFile(int kind, const std::string& name, int bank, int unused) = 0;
    // Shows the main editor window.
    virtual void ShowEditor() = 0;
    // Plays the computer keyboard; true when the key was used.
    virtual bool PlayNoteON(const std::string& key) = 0;
    // The send picture of the window's "Send" column; none draws nothing.
    virtual std::shared_ptr<const QImage> SendPicture() = 0;
};
