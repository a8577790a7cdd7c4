// Registers the course, 360-degree camera and power sequencer operations
// with the control module, and the sequencer's capability query with the
// extended configuration.
#pragma once

void RegisterStatusControlCalls();
