// The SCADA queries of the device states, which the peripheral family
// answers. It registers them when the SDK starts; until then each answers
// CLIENT_ERR_NOT_SUPPORTED.
#pragma once

class CManager;
class afk_device_s;
struct tagNET_SCADA_POINT_LIST_INFO;
struct tagNET_SCADA_INFO;
struct tagNET_SCADA_CAPS;
struct tagNET_SCADA_INFO_BY_ID;
struct tagNET_SCADA_DEVICE_LIST;

// Each takes the caller's record after its sizes were checked; 0 or an SDK
// error code.
struct ScadaQueries {
    ScadaQueries();
    int (*PointList)(CManager& manager, afk_device_s* device, tagNET_SCADA_POINT_LIST_INFO* info, int waitMs);
    int (*Info)(CManager& manager, afk_device_s* device, tagNET_SCADA_INFO* info, int waitMs);
    int (*Caps)(CManager& manager, afk_device_s* device, tagNET_SCADA_CAPS* caps, int waitMs);
    int (*InfoByID)(CManager& manager, afk_device_s* device, tagNET_SCADA_INFO_BY_ID* info, int waitMs);
    int (*DeviceList)(CManager& manager, afk_device_s* device, tagNET_SCADA_DEVICE_LIST* list, int waitMs);
};

void SetScadaQueries(const ScadaQueries& queries);
ScadaQueries ScadaQueriesInUse();
