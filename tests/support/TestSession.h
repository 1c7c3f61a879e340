#pragma once
#include "app/App.h"
#include "app/SessionParts.h"
#include "midi/InstrumentLink.h"
#include "model/EditSession.h"
#include "support/TestApp.h"

// The fresh editing state each test starts on, made as the application makes it.
inline EditSession& TestSession() { return TestApp().Session(); }
// The fresh connection to the instrument that session was made on; no back end is open
// until the test opens one (LoopbackRig, SimLoopback).
inline InstrumentLink& TestLink() { return TestApp().Link(); }
