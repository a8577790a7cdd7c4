// The modules behind the exported functions. The manager is built below the
// media layer and starts with stand-ins in every slot; the first use of this
// interface puts the real modules in, before any start of the manager, since
// CLIENT_InitEx asks for them first.
#pragma once

class CRealPlay;
class CTalk;

namespace apimodules {

// Installs the modules once; every accessor calls it.
void Install();
CRealPlay& RealPlay();
CTalk& Talk();

} // namespace apimodules
