// The program's global web-engine settings, switched on once at start-up.
#pragma once

// False, having said why on standard error, when the web engine cannot run
// here: as root it runs only with its sandbox turned off, which is the
// user's choice to make, never the program's.
bool ConfigureWebEngine();
