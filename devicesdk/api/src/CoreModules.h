// The modules every manager of this library holds from the start: the
// matrix module's method lists, the legacy and the typed configuration.
// The interface installs them into its manager; components that build a
// manager of their own call the same installer.
#pragma once

class CManager;

void InstallCoreModules(CManager& manager);
