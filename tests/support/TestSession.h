#pragma once
#include "app/App.h"
#include "model/EditSession.h"

// The fresh editing state each test starts on, made as the application makes it.
inline EditSession& TestSession() { return App::Instance().Session(); }
