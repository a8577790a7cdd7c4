// The replies and pushes the PTZ requests read from the device's text: the
// object's instance and destroy, a command, the preset list, the head's
// status, the area-scan list, the zoom value, the view range read and set,
// the detaches, and both subscriptions' messages up to their callbacks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/PtzAreaScan.h"
#include "media/PtzFunctions.h"
#include "media/PtzRequests.h"
#include "media/PtzStatus.h"
#include "media/PtzViewRange.h"

namespace {

volatile int g_sink;

// The callbacks read the whole record they are given.
void onStatus(long, long, void* record, int length, long long)
{
    int sum = 0;
    for (int i = 0; i < length; ++i) sum += static_cast<unsigned char*>(record)[i];
    g_sink = sum;
}

void onRange(long, long, tagQX_OUT_PTZ_VIEW_RANGE_STATUS* record, int, long long)
{
    g_sink = record->nAzimuthH + record->nAngelH + record->nInclinationH;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> reply(data, data + size);
    const char* text = reply.empty() ? nullptr : reply.data();
    const int length = static_cast<int>(reply.size());
    CReqPtzControlInstance instance(1);
    instance.Deserialize(text, length);
    CReqPtzControlDestroy destroy;
    destroy.Deserialize(text, length);
    CReqPtzGotoPreset command;
    command.Deserialize(text, length);
    CReqPtzGetPreset presets;
    if (presets.Deserialize(text, length) == 0) {
        tagNET_PTZ_PRESET out[4] = {};
        tagNET_PTZ_PRESET_LIST list{sizeof(tagNET_PTZ_PRESET_LIST), 4, 0, out};
        presets.GetPresetList(&list);
    }
    CReqPtzStatus status;
    QX_PTZ_LOCATION_INFO record{};
    if (status.Deserialize(text, length) == 0) status.GetStatusResult(&record);

    CReqPtzControlAreaScan_Get areaScan;
    if (areaScan.Deserialize(text, length) == 0) {
        tagPTZ_CONTROL_GET_AREA_SCAN_OUT out{};
        out.dwSize = sizeof out;
        CReqPtzControlAreaScan_Get::InterfaceParamConvert(&areaScan.GetOutput(), &out);
    }
    CReqPtzControlAreaScan_Set limit;
    limit.Deserialize(text, length);
    CReqPtzControlZoomInfo_Get zoom;
    zoom.Deserialize(text, length);
    CReqPtzControlAuxiliary auxiliary;
    auxiliary.Deserialize(text, length);

    CReqGetPtzViewRangeState viewRange;
    viewRange.Deserialize(text, length);
    tagQX_OUT_PTZ_VIEW_RANGE_STATUS range{};
    range.dwSize = sizeof range;
    viewRange.GetPtzViewRangeInfo(&range);
    CReqPtzSetViewRange setRange;
    setRange.Deserialize(text, length);
    CReqPtzStatusProcDetach statusDetach;
    statusDetach.Deserialize(text, length);

    // An attach object reads its reply and then pushes, message after message.
    CReqPtzStatusProcAttach statusAttach;
    statusAttach.SetRequestInfo({1, 0x100 + 47, 2}, tagNET_IN_PTZ_STATUS_PROC{24, 0, &onStatus, 0}, 1, 2);
    statusAttach.Deserialize(text, length);
    statusAttach.Deserialize(text, length);
    CReqPtzViewRangeAttach rangeAttach;
    rangeAttach.SetRequestInfo({1, 0x100 + 45, 2}, tagNET_IN_VIEW_RANGE_STATE{24, 0, &onRange, 0}, 1, 2);
    rangeAttach.Deserialize(text, length);
    return 0;
}
