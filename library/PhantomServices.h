#pragma once
#include "base/Bytes.h"
#include "model/Program.h"
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct FileType;

// What the Phantom banks need of the windows and of other parts; app/ implements it and hands
// it to the collection when it is made.
class PhantomServices {
public:
    enum Answer { Cancel = -1, No = 0, Yes = 1 };
    virtual ~PhantomServices() = default;

    virtual void Message(const std::string& text) = 0;            // OK box
    virtual Answer Ask(const std::string& text, bool cancel) = 0; // question
    virtual std::optional<std::string> DialogLoad(const std::string& title, const FileType* filter) = 0;
    virtual std::optional<std::string> DialogSave(const std::string& title, const FileType* filter) = 0;
    // Save-as of whole bytes with a suggested name; false when cancelled or failed.
    virtual bool FileSaveAs(const Bytes& data, const std::string& title, const std::string& name) = 0;
    // Preferences folder of the model, ending in a separator.
    virtual std::string PrefFolder() = 0;
    // The shared copy buffer: emptied, appended to, read.
    virtual void CopyClear() = 0;
    virtual void CopyAdd(const Program& program) = 0;
    virtual std::vector<Program> CopyBuffer() = 0;
    virtual void RequestEditBuffer() = 0;            // ask the instrument for its edit buffer
    virtual void SendEdit(const Program& p) = 0;  // edit program := p, sent
    virtual void ShowEditor() = 0;
    virtual int PopCategory() = 0;                   // chosen category, -1 dismissed
    // Pop-up menu of (caption, code); "-" is a separator. Chosen code or 0.
    virtual int PopMenu(const std::vector<std::pair<std::string, int>>& items, int x, int y) = 0;
    virtual std::vector<Bytes> TopKids() = 0;        // the generator's top offspring, 256 bytes each
    // The shown bank's programs (null where there is none) to the instrument's bank.
    virtual void TransmitPhantomBank(int bank, const std::vector<const Program*>& shown) = 0;
    virtual Bytes FactoryFile() = 0;                 // the model's factory bank file, whole
    // Caption of the selected factory row when the factory list shows; empty otherwise.
    virtual std::string FactorySelection() = 0;
};
