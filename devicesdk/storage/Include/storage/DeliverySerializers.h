// The "params" of two typed requests sent by other modules: a video
// output's file delivery ("VideoOutput.deliveryFile") and the picture
// filter of "snapManager.manualUploadPicture".
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/FilesSdk.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

const int kMaxDeliveryFiles = 128;

bool serialize(const tagNET_CTRL_DELIVERY_FILE& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_MANUAL_UPLOAD_PICTURE& in, DuzADE::Json::Value& params);

static_assert(sizeof(tagNET_CTRL_DELIVERY_FILE::stuFileInfo) / sizeof(tagNET_CTRL_DELIVERY_FILE::stuFileInfo[0]) == kMaxDeliveryFiles,
              "tagNET_CTRL_DELIVERY_FILE: the exported bound");
