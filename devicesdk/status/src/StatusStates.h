// Registers the device-state requests of this family with the state query.
#pragma once

void RegisterStatusStates();
