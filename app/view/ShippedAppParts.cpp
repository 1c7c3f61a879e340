/*
 * Supplies the application with its window-side parts: question boxes, value menus, note targets,
 * the MIDI back end, file services and the editor's wiring. The parts made in the constructor live
 * as long as this object and are handed out by reference, while the Make methods give a new part
 * to the caller. Both kinds are tied to the owners in tools_ rather than to windows, so a window
 * opened or closed later is found when it is needed. MakeWiring also remembers its latest result
 * without owning it.
 */
#include "app/view/ShippedAppParts.h"
#include "app/SessionParts.h"
#include "app/TimerSaveDelay.h"
#include "app/view/EditorWiring.h"
#include "app/view/DialogParent.h"
#include "edit/view/GlobalsWindow.h"
#include "app/view/GeneratorsWiring.h"
#include "app/view/LibraryWiring.h"
#include "app/view/PhantomWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "library/PhantomCollection.h"
#include "library/ProgramDrag.h"
#include "library/SnapshotServices.h"
#include "midi/ClientBackEnd.h"
#include "midi/DeviceBackEnd.h"
#include "midi/MidiHostServices.h"
#include "midi/MidiInputTargets.h"
#include "piano/ComputerKeys.h"
#include "piano/view/VPianoView.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "ui/view/QuestionBox.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "model/StartValues.h"
#include "model/UserQuestions.h"
#include "model/ValueMenuHost.h"
#include "model/view/ValueMenuPopup.h"
#include "model/view/EditorName.h"
#include "sequencer/SequenceTemplates.h"
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtCore/QString>
#include <QtCore/QTimer>

namespace {
// Received notes go to the piano and the step editor when they are open, as their owners
// answer; a released computer key ends its note.
class Inputs final : public MidiInputTargets {
public:
    // Keeps the owners, not the windows, because either window may not exist yet; each question
    // below asks the owner afresh.
    Inputs(const WindowOwner<VPianoView>& piano, const WindowOwner<SeqEditView>& stepEditor) : piano_(piano), stepEditor_(stepEditor) {}
    // Made at its first opening, the piano is only hidden when closed.
    bool PianoOpened() const override { return piano_.Window() != nullptr; }
    // A window that exists is not enough here: its editor must also report itself open.
    bool StepEditorOpen() const override
    {
        SeqEditView* w = stepEditor_.Window();
        return w && w->Edit().IsOpen();
    }
    // Notes are emitted as signals on the views passed in, so this class needs no pointer to the
    // window that shows them.
    void PianoNoteOn(EditorViewEvents& views, int note) override { emit views.PianoNote(note, true); }
    void PianoNoteOff(EditorViewEvents& views, int note) override { emit views.PianoNote(note, false); }
    void StepNote(EditorViewEvents& views, int note) override { emit views.StepEditNote(note); }
    void NoteKeyUp(EditSession& session, int code) override
    {
        // A key that is not flagged in the session's playing state sends nothing, so releasing a
        // key that started no note is ignored. The note off uses the session's own output, channel
        // and note velocity.
        if (ComputerKeys::IsFlagged(session.Playing(), code))
            ComputerKeys::PlayNoteOff(session.Playing(), session.Out(), session.Channel(), session.MidiLayer().NoteVelocity(), code);
    }

private:
    // Both owners live in tools_, which is declared before input_ and so is destroyed after it.
    const WindowOwner<VPianoView>& piano_;
    const WindowOwner<SeqEditView>& stepEditor_;
};

// The question box.
// The value menus pop up at the pointer as real menus.
class PoppedMenus final : public ValueMenuHost {
public:
    int64_t ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX) override { return ValueMenuPopup::Popup(root, offsetX); }
};

class HostServices final : public MidiHostServices {
public:
    // A box ended without a button answers Cancel.
    int AskOK(const std::string& text) override { return QuestionBox::Ask(QString::fromStdString(text)).value_or(0); }
};

// The program model's questions, modal over the window over names.
class MessageBoxQuestions final : public UserQuestions {
public:
    explicit MessageBoxQuestions(const DialogParent& over) : over_(over) {}
    bool AskYesNo(const std::string& text) override
    {
        // Only Yes gives true. No is the default button, so pressing Return at once declines.
        return QMessageBox::question(over_.Window(), EditorName::Text(), QString::fromStdString(text),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    bool AskStayAfterFailedSaves(const std::string& text) override
    {
        // Made without standard buttons, since the two choices below carry their own texts.
        QMessageBox box(QMessageBox::Warning, EditorName::Text(), QString::fromStdString(text), QMessageBox::NoButton,
                        over_.Window());
        QPushButton* stay = box.addButton(QStringLiteral("Stay"), QMessageBox::RejectRole);
        box.addButton(QStringLiteral("Quit Without Saving"), QMessageBox::DestructiveRole);
        // Return and Escape both keep the editor and everything in it.
        box.setDefaultButton(stay);
        box.setEscapeButton(stay);
        box.exec();
        // Only a click on the other button gives false and lets the quit go on. A box that ended
        // with no button clicked counts as staying, so unsaved work is not given up by accident.
        return box.clickedButton() == stay || !box.clickedButton();
    }

private:
    const DialogParent& over_;
};
}

ShippedAppParts::ShippedAppParts() : ShippedAppParts(ownDialogs_) {}

// Members are set up in the order the header declares them, not in the order written here. tools_
// comes first, so the owners exist by the time the library view, the inputs and the dialogs are
// given them; moving tools_ down in the class would break that.
ShippedAppParts::ShippedAppParts(FileDialogs& dialogs)
    : dialogs_(dialogs), libraryDialogs_(NewLibraryDialogs(dialogs_, tools_.Banks.Bank)), libraryView_(NewLibraryListView(tools_.BankPanels)), input_(std::make_unique<Inputs>(tools_.Piano, tools_.SeqEdit)),
      host_(std::make_unique<HostServices>()), questions_(std::make_unique<MessageBoxQuestions>(dialogParent_)),
      valueMenus_(std::make_unique<PoppedMenus>())
{
}

ShippedAppParts::~ShippedAppParts() = default;

// The leading :: is needed because the member function GlobalsWindow hides the class of that name
// inside ShippedAppParts.
bool ShippedAppParts::ShownGlobals::GlobalsShown() const { return ::GlobalsWindow::Live(owner_) != nullptr; }

std::shared_ptr<PhantomCollection> ShippedAppParts::MakePhantomStore(EditSession& session, ProgramLibrary& library)
{
    return NewPhantomStore(session, library, dialogs_, tools_.BankPanels);
}

std::shared_ptr<ProgramDrag> ShippedAppParts::MakeProgramDrag(EditSession& session, PhantomCollection& phantoms)
{
    return NewProgramDrag(session, phantoms, tools_.Generators, tools_.BankPanels);
}

std::unique_ptr<MidiBackEnd> ShippedAppParts::MakeBackEnd(MidiReceiver& feeds)
{
    // The flag is read on each call, so changing it affects only back ends made afterwards.
    if (StartValues::UseClientBackEnd)
        return std::make_unique<ClientBackEnd>(feeds);
    // The device back end is also given the address of ClientBackEnd::SystemClient, so the client
    // class is used on this path too.
    return std::make_unique<DeviceBackEnd>(feeds, &ClientBackEnd::SystemClient);
}

// Without the leading :: the name would find this member, which takes no argument, instead of the
// free function.
void ShippedAppParts::SaveGeneratorSettings() { ::SaveGeneratorSettings(tools_.Generators); }

std::unique_ptr<SnapshotServices> ShippedAppParts::MakeSnapshotServices(EditSession& session, ProgramLibrary& library, FileCommands& files,
                                                                        MenuPresenter& menus)
{
    return NewSnapshotServices(session, library, files, tools_.Snapshots, tools_.KeyStatus, menus);
}

std::unique_ptr<SeqShared::TemplateTargets> ShippedAppParts::MakeTemplateFiles(FileCommands& files) { return NewTemplateFiles(files); }

ProgramLibrary::Services& ShippedAppParts::LibraryServices() { return *libraryDialogs_; }

LibraryCommands::View& ShippedAppParts::LibraryView() { return *libraryView_; }

std::unique_ptr<SaveDelay> ShippedAppParts::MakeSaveDelay(std::function<void()> ended)
{
    return std::make_unique<TimerSaveDelay>(std::move(ended));
}

std::unique_ptr<AppWiring> ShippedAppParts::MakeWiring(SessionParts& session, MenuPresenter& menus)
{
    auto made = std::make_unique<EditorWiring>(session, tools_, menus);
    // Taken before ownership passes to the caller. LastWiring hands out this plain pointer, so it
    // may be used only while the caller keeps the wiring; the next call replaces it.
    wiring_ = made.get();
    return made;
}
