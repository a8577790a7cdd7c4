// Hands the matrix operations that lower layers call (alarm reset, split
// tour configuration, composite-channel state) to the matrix module.
#pragma once

class CManager;

void InstallMatrixOperations(CManager& manager);
