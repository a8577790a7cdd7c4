// Registers the serial device calls with the control module.
#pragma once

void RegisterCommDeviceCalls();
