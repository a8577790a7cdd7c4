// Puts the typed-configuration module into a manager's slot and points the
// manager's typed-configuration hooks at it.
#pragma once

class CManager;

void InstallDevNewConfig(CManager& manager);
