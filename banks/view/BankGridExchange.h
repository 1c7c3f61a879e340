#pragma once
#include "controls/GridDrag.h"

class EditSession;

// The program exchange of the session's bank memory, for a set of program grids over the
// banks: a row dropped from one grid on another swaps the two programs and writes both.
class BankGridExchange final : public GridDrag::Exchange {
public:
    explicit BankGridExchange(EditSession& session) : session_(session) {}
    void SetSourceA(int64_t bank, int64_t program) override;
    void SetSourceB(int64_t bank, int64_t program) override;
    void Execute() override;

private:
    EditSession& session_;
};
