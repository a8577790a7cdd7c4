// The program's global web-engine settings, switched on once at start-up.
#pragma once

void ConfigureWebEngine();
