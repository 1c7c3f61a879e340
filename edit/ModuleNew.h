#pragma once

// Model-wide state and the entry points of parameter sending and editor commands.
namespace ModuleNew {
// SysEx model byte: 0x25, 0x27 or 0x29; set to 0x29 at start-up.
extern int VIRIR_MODEL;
}
