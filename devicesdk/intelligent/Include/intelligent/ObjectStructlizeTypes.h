// The records of structured-object analysis: persons and vehicles found in
// a picture, searches of the device's object database and their progress.
// The in and out structures begin with their size, by which callers copy
// between versions.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
