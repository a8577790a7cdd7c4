// The configuration each operate type reads and writes on the device.
#include <cstring>

#include "newconfig/OperateType.h"

namespace {

const struct {
    uint32_t type;
    const char* name;
} kNames[] = {
    {0, "SnapMode"},
    {1, "DevCarCoach"},
    {2, "YueQingSupplyLighting"},
    {3, "MediaGlobal"},
    {1007, "VideoWidgetNumberPlan"},
    {1108, "ChannelTitle"},
    {1200, "AudioInput"},
    {1201, "AudioInDenoise"},
    {1202, "AudioInputVolume"},
    {1203, "AudioOutputVolume"},
    {1300, "VideoInMode"},
    {1301, "VideoColor"},
    {1302, "VideoImageControl"},
    {1303, "VideoImageControl"},
    {1304, "VideoInExposure"},
    {1305, "ImageEnhancement"},
    {1306, "VideoInExposure"},
    {1307, "VideoInExposure"},
    {1309, "VideoInBacklight"},
    {1310, "VideoInBacklight"},
    {1311, "Lighting"},
    {1312, "VideoInDefog"},
    {1313, "VideoInFocus"},
    {1314, "VideoInFocus"},
    {1315, "VideoInWhiteBalance"},
    {1316, "VideoInDayNight"},
    {1317, "VideoInDayNight"},
    {1318, "VideoInSharpness"},
    {1319, "VideoInDenoise"},
    {1320, "VideoInDenoise"},
    {1400, "EncodePlan"},
    {1500, "AlarmSound"},
    {1600, "AccessPoint"},
    {1800, "ProtocolsManager"},
    {1801, "DeviceInfoCfg"},
    {1900, "LinkLayerVPN"},
    {2000, "VSP_ChinaTower"},
    {2100, "StereoCalibrate"},
    {2101, "CalibrateMatrix"},
    {2200, "Radar"},
    {2300, "QRMVwqwuato"},
};

} // namespace

int GetCmdByOpreateType(char* szCommand, const tagNET_EM_CFG_OPERATE_TYPE& emType)
{
    if (!szCommand) return 0;
    for (const auto& row : kNames)
        if (row.type == emType) {
            strncpy(szCommand, row.name, 63);
            szCommand[63] = '\0';
            return 1;
        }
    return 0;
}
