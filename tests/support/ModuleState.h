#pragma once

// Resets run between tests, for test helpers that keep something for a whole test program
// (the fuzz replays' started editor):
//
//   static const ModuleState::Registrar reg("FuzzEditor", [] { live = false; });
//
// ModuleState::ResetAll() runs every registered reset (the test listener calls it at each
// test's start and end, so a test program can run all its tests in one process).
namespace ModuleState {
using ResetFn = void (*)();

// Adds a reset; a second registration under the same name replaces the first.
void Register(const char* name, ResetFn reset);
// Runs every registered reset, in registration order.
void ResetAll();
// Number of registered resets (for diagnostics).
int Count();

struct Registrar {
    Registrar(const char* name, ResetFn reset) { Register(name, reset); }
};
}
