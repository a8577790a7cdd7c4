// Registers the smart lock calls with the control module.
#pragma once

void RegisterSmartLockCalls();
