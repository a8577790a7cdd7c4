// The face-recognition record: a detected face and up to 50 matching persons
// of the device's face database. Part of the SDK's function interface: field
// order and widths are fixed. It owns the face's picture path, the image
// info's path and every candidate's pictures and comment.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/FaceRecognitionSdk.h"
