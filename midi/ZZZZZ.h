#pragma once
#include "base/Bytes.h"
#include <functional>
#include <string>

class EditSession;
class TQ_Program;

// Program senders and formatters, file helpers and the message box.
namespace ZZZZZ {

// Program dump of the program for slot (bank, program): 300 bytes for a 256-byte program.
Bytes Format_TQ_Program(const EditSession& session, const TQ_Program& program, int bank, int programNumber);
// Edit-buffer dump of the program: 298 bytes for a 256-byte program.
Bytes Format_TQ_Program_Edit(const EditSession& session, const TQ_Program& program);

// Writes the program into a bank slot of the instrument and of the bank memory (a separate copy).
void Send_Write_Program(EditSession& session, const TQ_Program& program, int bank, int programNumber);
// Sends the program to the instrument's edit buffer and copies it into the edit program;
// redisplay redraws the editor from it. The program may be the edit program itself.
void Send_Edit_Program(EditSession& session, const TQ_Program& program, bool redisplay);
// Puts a new program holding a copy of the given one into slot (bank, program) of the bank memory.
void PUSHpr(EditSession& session, const TQ_Program& program, int bank, int programNumber);

// Whole file at a full path; "" when it is missing or empty. Throws FileError when it cannot be read.
Bytes Open_File(const std::string& path);
// Replaces the file at a full path (temporary file in the same folder, then rename). Throws FileError.
bool Save_Settings(const std::string& path, const Bytes& data);

// Modal message box with Cancel (0), OK (1) and No (2); the pressed button lands in
// Declaration_Module::OKSelect. MidiHostServices shows it; without it nothing is shown.
void MOKBox(const std::string& text);

// Plain message box with one OK button (Program_Hooks::ShowMessage).
void MsgBox(const std::string& text);
// Modal Yes/No question with the question icon (Program_Hooks::AskYesNo); without a view, No.
bool YesNo(const std::string& text);
}
