#pragma once
#include "base/Bytes.h"
#include <string>
#include <vector>

class EditSession;

// Import of SysEx collections: a file of F0..F7 messages read into program records.
namespace SysexImport {
// Splits a byte string into its F0..F7 messages, in file order.
std::vector<Bytes> SortSysexFile(const Bytes& data);

// Unpacks every program dump of the served model into a 256-byte record, back to back.
// Each foreign, cut-off or corrupted message adds one report text, in message order; each is
// also shown in a message box (the session's UserQuestions).
Bytes GetFromSysexCollection(EditSession& session, const Bytes& data, std::vector<std::string>* reports = nullptr);
}
