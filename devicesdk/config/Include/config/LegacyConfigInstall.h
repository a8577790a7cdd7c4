// Puts the legacy-configuration module into a manager's slot; the module
// points the manager's legacy-configuration hooks at itself.
#pragma once

class CManager;

void InstallDevConfig(CManager& manager);
