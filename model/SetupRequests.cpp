/*
 * Defines only the destructor; Qt's moc generates the bodies of the signals.
 */
#include "model/SetupRequests.h"

SetupRequests::~SetupRequests() = default;
