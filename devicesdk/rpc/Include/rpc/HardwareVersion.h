// The device's hardware version as "magicBox.getHardwareVersion" reports
// it: one fixed text field, without a size member, copied whole.
#pragma once

#include "Jsoncpp/DuzADEJson.h"

struct tagafx_dev_hardware_ver {
    char szVersion[128];
};
static_assert(sizeof(tagafx_dev_hardware_ver) == 128, "the block callers and the state record hold");

// "version", cut to 127 bytes and terminated; a reply without it leaves an empty text.
bool deserialize(const DuzADE::Json::Value& params, tagafx_dev_hardware_ver& out);
