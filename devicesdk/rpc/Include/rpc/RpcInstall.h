// Puts the matrix module (the device's method lists) into a manager's slot
// and gives the manager's hooks the method lists and the device's public key
// for encrypted calls.
#pragma once

class CManager;

void InstallMatrixFunMdl(CManager& manager);
