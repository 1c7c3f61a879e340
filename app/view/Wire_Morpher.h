#pragma once

// The generator window's morpher view: its factory, so the editor's MORPHER command opens it.
void Wire_Morpher();
