#pragma once
#include <array>
#include <string>

namespace RunState {
// What the windows and the send paths share for the session: the run's flags and the values
// of the settings file: the session's part, as session.Run().
struct State {
    std::array<int, 401> ValueMaxima{}; // value maxima by parameter index (120.. the sequencer steps)
    int BankReceivePause = 0;             // bank receive: pause between program requests
    bool LiveEdit = false;         // a snapshot pick sends the program as the edit buffer
    bool WoodPanels = false;           // the main window's layout has its wood side panels (set at start-up)
    int BankRowsHeight = 48;       // the bank window's program lists: 48 expanded, 20 name only, 32 name and category
    // The settings file's values: the two export file names, and its lines read as they
    // stood (lines 0, 1 and 48 are written back unchanged).
    std::string CubasePatchFileName;
    std::string CakePatchFileName;
    std::array<std::string, 101> SettingsLines{};
};
}
