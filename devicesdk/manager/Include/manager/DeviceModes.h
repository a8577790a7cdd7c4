// Per-device settings made after login: the usage modes (talk and playback
// options stored in the device) and the user's menu rights.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "devicesdk/DeviceSdk.h"

// The bridge's size-tolerant conversion of the talk transfer parameter.
bool ConvertTalkTransferParam(const tagNET_TALK_TRANSFER_PARAM* from, tagNET_TALK_TRANSFER_PARAM* to);

// The device's users and rights, as the configuration module reads them.
struct DeviceUserInfo {
    struct Right {
        int id;
        std::string name;
    };
    struct User {
        std::string name;
        std::vector<int> rightIds;
    };
    std::vector<Right> rights;
    std::vector<User> users;
};

const int kRightCount = 80;
// The rights table's names in order (the last three empty).
const char* RightName(int index);
