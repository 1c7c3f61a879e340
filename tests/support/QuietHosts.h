#pragma once

// What the start-up connects and engine tests do without: stand-ins that show nothing and
// answer as a user who cancels. Every test starts with them installed; a test that wants to
// see a call installs its own fake over them.
namespace QuietHosts {
void Install();
// Takes every stand-in out again, leaving the connections empty (what the shipped start-up
// finds in a fresh program, for the tests of its wiring).
void Uninstall();
}
