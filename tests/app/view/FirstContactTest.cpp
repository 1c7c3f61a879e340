#include "support/TestToolWindows.h"
#include "app/AppFixture.h"
#include "support/TestFileDialogs.h"
#include "support/TestApp.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "app/view/ShippedEditorSteps.h"
#include "midi/MessageBoxes.h"
#include "midi/ClientBackEnd.h"
#include "midi/InstrumentLink.h"
#include "midi/PortSetup.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

// A new user's first minutes through the shipped start-up: the messages of the start-up and
// the MIDI setup window's port lists.
namespace {
const Bytes Inquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

using ShippedEditorSteps::Editor;

// A MIDI system that cannot be reached (no JACK server, no ALSA sequencer).
class NoMidiSystem : public platform::LoopbackClient {
public:
    NoMidiSystem() : LoopbackClient(platform::LoopbackHub::Create()) {}
    bool IsValid() const override { return false; }
};

class FirstContact : public AppFiles {
protected:
    struct Box {
        QString text;
        QWidget* parent = nullptr;
        bool editorUp = false;
    };
    std::unique_ptr<miditest::LoopbackRig> rig;
    QPointer<QWidget> first;
    std::vector<Box> boxes;
    // Answers each message box as it comes, noting what it said and over which window.
    QTimer answer;

    void SetUp() override
    {
        // The session is made after the files' hooks, which would take its messages from the
        // start-up's boxes: these tests read the boxes.
        AppFiles::SetUp();
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        rig = std::make_unique<miditest::LoopbackRig>();
        answer.setInterval(1);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back({box->text(), box->parentWidget(), Editor() && Editor()->isVisible()});
                box->done(0);
            }
        });
        answer.start();
    }
    void TearDown() override
    {
        ShippedEditorSteps::CloseWindows(first.data());
        TestDialogs().answer = nullptr;
        rig.reset();
        AppFiles::TearDown();
    }
    void SavedPorts(const std::string& in, const std::string& out)
    {
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\n" + in + "\n\n" + out + "\noff\non\noff\noff\n");
    }
    void start()
    {
        first = StartWiredEditor();
        ASSERT_TRUE(first);
    }
    EditorWindow* openEditor() { return ShippedEditorSteps::OpenEditor(first.data()); }
    void PlugInstrumentIn()
    {
        rig->peerOut = rig->hub->AddSource("Peer Out");
        auto timeline = rig->timeline;
        rig->peerIn = rig->hub->AddDestination("Peer In", [timeline](const Bytes& b) { timeline->push_back({b, 0}); });
    }
    int Inquiries() const
    {
        int n = 0;
        for (const Bytes& b : rig->Received())
            n += b == Inquiry;
        return n;
    }
};
} // namespace

TEST_F(FirstContact, WithoutAMidiSystemTheBoxSaysWhatToDoInFrontOfTheMainWindow)
{
    TestMidiSystem::PlugIn([] { return std::make_unique<NoMidiSystem>(); });
    start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.empty()) << "shown before the main window, it opened under it";

    EditorWindow* e = openEditor();
    ASSERT_TRUE(e);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parent, e);
    EXPECT_TRUE(boxes[0].editorUp);
    EXPECT_TRUE(boxes[0].text.startsWith("Couldn't create a MIDI Client...\n")) << boxes[0].text.toStdString();
    for (const char* words : {"JACK server", "ALSA sequencer", "MIDI > MIDI Setup"})
        EXPECT_TRUE(boxes[0].text.contains(words)) << words;

    // The setup window then says why its lists are empty.
    PortSetupWindow* w = ShippedEditorSteps::OpenSetup();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Model().InstrumentInPorts().RowCount(), 0);
    EXPECT_EQ(w->StatC()->text().toStdString(), PortSetup::NoMidiSystem);
    // A message after the start-up is shown at once, over the window in front.
    MessageBoxes::MsgBox(TestSession(), "later");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].parent == w || boxes[1].parent == e);
}

TEST_F(FirstContact, TheDamagedFileMessageWaitsForTheMainWindowAfterTheClientBox)
{
    TestMidiSystem::PlugIn([] { return std::make_unique<NoMidiSystem>(); });
    const std::string folder = configDir + "Rerez A4/";
    QDir().mkpath(QString::fromStdString(folder));
    Write(folder + "dunmere_x4.dat", DataFiles::StartMarker + std::string(70000, '\x21'));
    start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.empty());

    EditorWindow* e = openEditor();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith("Couldn't create a MIDI Client..."));
    EXPECT_TRUE(boxes[1].text.contains("damaged or could not be read")) << boxes[1].text.toStdString();
    EXPECT_TRUE(boxes[1].text.contains("dunmere_x4.dat"));
    for (const Box& b : boxes) {
        EXPECT_EQ(b.parent, e);
        EXPECT_TRUE(b.editorUp);
    }
}

// The instrument turned on while MIDI Setup is open, its ports saved from an earlier run: the
// refill opens them and shows them chosen; a click on the restored row opens it again.
TEST_F(FirstContact, SavedPortsThatAppearWithTheSetupWindowOpenAreOpenedAndShownChosen)
{
    rig->peerOut.reset();
    rig->peerIn.reset();
    SavedPorts("Peer Out", "Peer In");
    start();
    ASSERT_TRUE(openEditor());
    PortSetupWindow* w = ShippedEditorSteps::OpenSetup();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->InstrumentOutPorts()->count(), 0);
    ASSERT_EQ(w->StatC()->text(), "Not Connected");

    PlugInstrumentIn();
    w->Model().TimerConnAction(); // the watch's tick
    EXPECT_EQ(w->Model().InstrumentOutPorts().ListIndex(), 0);
    EXPECT_EQ(w->Model().InstrumentInPorts().ListIndex(), 0);
    EXPECT_EQ(w->InstrumentOutPorts()->currentRow(), 0);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
    EXPECT_EQ(TestLink().BackEnd()->OpenIn(), "Peer Out");
    EXPECT_GE(Inquiries(), 1) << "the refill's poll reaches the instrument";

    // The link cut outside the editor: a click on the red row opens it again.
    TestLink().BackEnd()->DeactivateOut();
    const int before = Inquiries();
    ShippedEditorSteps::ClickRow(w->InstrumentOutPorts(), 0);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
    EXPECT_EQ(Inquiries(), before + 1);
}

// The same without saved ports (a first run): nothing is shown chosen that is not open, and a
// click on each row connects.
TEST_F(FirstContact, PortsThatAppearWithNothingSavedAreChosenByAClick)
{
    rig->peerOut.reset();
    rig->peerIn.reset();
    SavedPorts("", "");
    start();
    ASSERT_TRUE(openEditor());
    PortSetupWindow* w = ShippedEditorSteps::OpenSetup();
    ASSERT_TRUE(w);

    PlugInstrumentIn();
    w->Model().TimerConnAction();
    ASSERT_EQ(w->InstrumentOutPorts()->count(), 1);
    EXPECT_EQ(w->Model().InstrumentOutPorts().ListIndex(), -1);
    EXPECT_EQ(w->Model().InstrumentInPorts().ListIndex(), -1);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "");

    ShippedEditorSteps::ClickRow(w->InstrumentOutPorts(), 0);
    ShippedEditorSteps::ClickRow(w->InstrumentInPorts(), 0);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
    EXPECT_EQ(TestLink().BackEnd()->OpenIn(), "Peer Out");
    EXPECT_EQ(Inquiries(), 2);
}
