// What the program does when its display goes away.
#pragma once

// Ends the process at once, without exit handlers, when the connection to
// the X server breaks. Call it after the application object, whose platform
// plug-in sets an Xlib handler of its own, and before the event loop.
void EndAtOnceWhenTheDisplayIsLost();
