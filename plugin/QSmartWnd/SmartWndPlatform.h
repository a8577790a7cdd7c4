#pragma once
// The player's GL output draws into the native X11 window of each video
// surface; Wayland hands out no such window. Call before QApplication is
// constructed: it makes Qt use xcb (X11 or XWayland) whatever the session.
namespace VWG {
void ForceNativeSurfacePlatform();

// Whether a compositing manager runs on the X display's default screen.
// Without one the X server draws the clear parts of a translucent window
// black.
bool HasCompositingManager();
}
