#pragma once
#include "model/EditSession.h"
#include "model/Program.h"
#include "model/StartValues.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The sequencer tests' send path: the session gets its labels and a blank edit program, and
// each edit the engine requests is stored in that program and recorded as the NRPN it would
// send (from the sequencer, the NRPN being the byte's own index). Started again for each case.
class SeqSendRecorder {
public:
    struct Sent {
        int index, value;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent;

    void Start(EditSession& session)
    {
        sent.clear();
        StartValues::LoadLabels(session.Run());
        session.NewEditProgram();
        session.EditProgram()->SetBlock(std::make_shared<Bytes>(256, 0));
        QObject::disconnect(&session, &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&session, &EditSession::EditRequested,
                         [this, &session](int source, int index, int, int nrpn, int value, bool) {
                             EXPECT_EQ(source, 1);
                             EXPECT_EQ(nrpn, index);
                             (*session.EditProgram()->Data())[size_t(index)] = uint8_t(value);
                             sent.push_back({index, value});
                         });
    }
};
