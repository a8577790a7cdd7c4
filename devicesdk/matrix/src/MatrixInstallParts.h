// Each source file's share of the hooks the matrix family installs.
#pragma once

#include "rpc/MatrixHooks.h"

namespace matrixinstall {
void FillWallHooks(MatrixHooks& hooks);
void FillEventHooks(MatrixHooks& hooks);
} // namespace matrixinstall
