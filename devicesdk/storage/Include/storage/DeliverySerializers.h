// The "params" of two typed requests sent by other modules: a video
// output's file delivery ("VideoOutput.deliveryFile") and the picture
// filter of "snapManager.manualUploadPicture".
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/DeliverySdk.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

const int kMaxDeliveryFiles = 128;

struct tagNET_DELIVERY_FILE_INFO {
    // 1 video, 2 image.
    int emFileType;
    char szFileURL[128];
    int nImageSustain;
    uint8_t byReserved[1024];
};

struct tagNET_CTRL_DELIVERY_FILE {
    uint32_t dwSize;
    int nPort;
    // 1 once, 2 repeat.
    int emPlayMode;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nFileCount;
    tagNET_DELIVERY_FILE_INFO stuFileInfo[kMaxDeliveryFiles];
};

bool serialize(const tagNET_CTRL_DELIVERY_FILE& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_MANUAL_UPLOAD_PICTURE& in, DuzADE::Json::Value& params);
