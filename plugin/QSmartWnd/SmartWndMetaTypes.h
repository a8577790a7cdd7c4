// The grid's own types that travel in queued signals.
#pragma once

namespace VWG {

// Registers them with Qt's type system, once per process. The grid and its
// overlays call it as they are built, on the main thread, so it is done
// before any play starts a thread that might queue one of them.
void RegisterSmartWndMetaTypes();

}  // namespace VWG
