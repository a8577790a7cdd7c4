#include "UserSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "ConfigLogCodes.h"
#include "config/DevConfig.h"
#include "devicesdk/SdkCodes.h"

namespace {

const int kLimitsFunction = 28; // the function whose mask says the device reports its limits
const int kLimitsInfo = 9;
const int kVersionInfo = 8;

} // namespace

cfguser::NameLimits cfguser::ReadNameLimits(CDevConfig& config, afk_device_s* device, int waitTime)
{
    NameLimits limits;
    uint32_t masks[512] = {};
    int length = 0;
    if (config.GetDevFunctionInfo(device, 26, reinterpret_cast<char*>(masks), sizeof masks, &length, waitTime) >= 0 &&
        masks[kLimitsFunction] != 0) {
        unsigned char block[32] = {};
        length = 0;
        if (config.QuerySystemInfo(device, kLimitsInfo, reinterpret_cast<char*>(block), sizeof block, &length,
                                   waitTime) >= 0 &&
            length >= 3 && block[1] >= 9) {
            limits.name = block[1];
            limits.password = block[2] ? block[2] : block[1];
            limits.fromDevice = true;
        }
        return limits;
    }
    char version[129] = {};
    length = 0;
    if (config.QuerySystemInfo(device, kVersionInfo, version, 128, &length, waitTime) >= 0 && length > 0 &&
        atof(version) >= 2.2) {
        limits.name = limits.password = 16;
        limits.fromDevice = true;
    }
    return limits;
}

int cfguser::ListReadResult(int code, bool rightsList)
{
    if (code == 0) return 0;
    if (code == 6 && !rightsList) return static_cast<int>(CLIENT_ERR_REFUSED);
    if (code == 3) return static_cast<int>(CLIENT_ERR_NO_SUCH_CONNECTION);
    return static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int cfguser::GetOperateResult(int type, int code)
{
    if (type < 0 || type > 6) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (code == -1) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (code == 0) return 0;
    if (code == 1) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (code < 2 || code > 14) return -1;
    // Rows: operation type; columns: device codes 2-14 (0 where the code is not expected).
    static const uint32_t kCodes[7][13] = {
        {CLIENT_ERR_GROUP_ADD_REFUSED_2, CLIENT_ERR_GROUP_ADD_REFUSED_3, 0, 0, 0, 0, 0, 0, 0,
         CLIENT_ERR_GROUP_ADD_REFUSED_11, 0, 0, CLIENT_ERR_REFUSED},
        {0, 0, CLIENT_ERR_GROUP_REFUSED_4, CLIENT_ERR_GROUP_DELETE_REFUSED_5, CLIENT_ERR_REFUSED, 0, 0, 0, 0, 0, 0, 0,
         CLIENT_ERR_REFUSED},
        {CLIENT_ERR_GROUP_MODIFY_REFUSED_2, 0, CLIENT_ERR_GROUP_REFUSED_4, CLIENT_ERR_GROUP_MODIFY_REFUSED_5,
         CLIENT_ERR_REFUSED, 0, 0, 0, 0, 0, 0, 0, CLIENT_ERR_REFUSED},
        {CLIENT_ERR_USER_REFUSED_2, 0, CLIENT_ERR_GROUP_REFUSED_4, 0, CLIENT_ERR_USER_REFUSED_6, 0, 0, 0, 0, 0,
         CLIENT_ERR_USER_ADD_REFUSED_12, 0, CLIENT_ERR_REFUSED},
        {0, 0, CLIENT_ERR_USER_REFUSED_4, CLIENT_ERR_USER_REFUSED_5, CLIENT_ERR_REFUSED, 0, 0, 0, 0, 0, 0, 0,
         CLIENT_ERR_REFUSED},
        {CLIENT_ERR_USER_REFUSED_2, 0, CLIENT_ERR_USER_REFUSED_4, CLIENT_ERR_USER_REFUSED_5, CLIENT_ERR_USER_REFUSED_6,
         0, 0, 0, 0, 0, 0, 0, CLIENT_ERR_REFUSED},
        {0, 0, 0, 0, CLIENT_ERR_REFUSED, 0, CLIENT_ERR_PASSWORD_REFUSED_8, CLIENT_ERR_PASSWORD_REFUSED_9,
         CLIENT_ERR_PASSWORD_REFUSED_10, CLIENT_ERR_PASSWORD_REFUSED_11, 0, CLIENT_ERR_PASSWORD_REFUSED_13,
         CLIENT_ERR_PASSWORD_REFUSED_14},
    };
    const uint32_t mapped = kCodes[type][code - 2];
    return mapped ? static_cast<int>(mapped) : -1;
}

std::string cfguser::CorrectRightsText(const char* text, int length)
{
    std::string corrected(text ? text : "", text && length > 0 ? static_cast<size_t>(length) : 0);
    for (const char* word : {"GeneralConf", "EncodeConf", "RecordConf", "ComConf", "NetConf", "AlarmConf"}) {
        const size_t at = corrected.find(word);
        if (at == std::string::npos) continue;
        const size_t after = at + strlen(word);
        if (corrected.size() - after >= 2 && strncasecmp(corrected.c_str() + after, "ig", 2) == 0) continue;
        corrected.insert(after, "ig");
    }
    return corrected;
}
