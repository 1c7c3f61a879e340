/*
 * Defines the destructor outside the class; the signal bodies come from Qt's moc.
 */
#include "model/EditorViewEvents.h"

EditorViewEvents::~EditorViewEvents() = default;
