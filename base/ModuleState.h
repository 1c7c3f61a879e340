#pragma once
#include <string>

// Each module keeps its variables in one State object; its names stay usable as before
// through references bound at compile time:
//
//   namespace Foo_Module {
//   struct State { int Count = 0; std::string Name; };
//   extern State state;
//   inline int& Count = state.Count;
//   inline std::string& Name = state.Name;
//   }
//   // Foo_Module.cpp
//   namespace Foo_Module {
//   State state;
//   static const ModuleState::Registrar reg("Foo_Module", [] { state = State{}; });
//   }
//
// ModuleState::ResetAll() puts every registered module back to its start values (tests
// call it between cases, so a test program can run all its tests in one process).
namespace ModuleState {
using ResetFn = void (*)();

// Adds a module's reset; a second registration under the same name replaces the first.
void Register(const char* name, ResetFn reset);
// Runs every registered reset, in registration order.
void ResetAll();
// Number of registered modules (for diagnostics).
int Count();

struct Registrar {
    Registrar(const char* name, ResetFn reset) { Register(name, reset); }
};
}
