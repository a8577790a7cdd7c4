// PTZ commands over JSON-RPC: each operation obtains the channel's PTZ
// object ("ptz.factory.instance"), sends one command to it and releases it
// ("ptz.destroy"), or sends one request without an object. Nothing is kept
// between calls.
#pragma once

#include "media/PtzTypes.h"

class CManager;
class CMatrixFunMdl;
class IPDU;

class CReqPtzControl {
public:
    explicit CReqPtzControl(CManager* manager) : m_pManager(manager) {}
    virtual ~CReqPtzControl() = default;

    unsigned int ptzControlInstance(long device, int channel, unsigned int& object, int wait);
    unsigned int ptzControlDestroy(long device, unsigned int object, int wait);
    unsigned int PTZControl_MoveAbsolutely(long device, int channel, const tagPTZ_Control_Absolutely* in, int wait);
    unsigned int PTZControl_MoveContinuesly(long device, int channel, const tagPTZ_Control_Continuously* in, int wait);
    unsigned int PTZControl_GotoPreset(long device, int channel, const tagPTZ_Control_GotoPreset* in, int wait);
    unsigned int PTZControl_RemovePreset(long device, int channel, const tagPTZ_Control_RemovePreset* in, int wait);
    unsigned int PTZControl_SetPreset(long device, int channel, const tagNET_PTZ_PRESET* in, int wait);
    unsigned int PTZControl_GetPresetList(long device, int channel, tagNET_PTZ_PRESET_LIST* list, int wait);
    // The head's position and states into `status`, which is left as it was
    // when the command fails.
    unsigned int PTZControl_GetStatus(long device, int channel, QX_PTZ_LOCATION_INFO* status, int wait);
    unsigned int PTZControl_FocusAbsolutely(long device, int channel, const tagPTZ_Focus_Absolutely* in, int wait);
    unsigned int PTZControl_GotoPresetSnap(long device, int channel, const tagPTZ_Control_GotoPresetSnap* in,
                                           int wait);
    unsigned int PTZControl_TrackControl(long device, const tagPTZ_CONTROL_SET_TRACK_CONTROL* in, const char* object,
                                         const char* method, int wait);
    unsigned int PTZControl_LineScanControl(long device, int channel, const char* object, const char* method,
                                            int wait);
    unsigned int PTZControl_ReStart(long device, int channel, const char* object, const char* method, int wait);
    unsigned int PTZControl_SetFocusRegion(long device, int channel, const tagPTZ_CONTROL_SET_FOCUS_REGION* in,
                                           int wait);

    // The auxiliary function on (command 52) or off; CLIENT_ERR_NOT_OFFERED when the
    // device does not list it.
    unsigned int PTZControl_Auxiliary(long device, int channel, const tagPTZ_CONTROL_AUXILIARY* in,
                                      unsigned int command, int wait);
    unsigned int PTZControl_SetViewRange(long device, int channel, const tagPTZ_VIEW_RANGE_INFO* in, int wait);

    // Requests to no object: the channel travels inside the structure, so
    // the int argument is not used.
    unsigned int PTZControl_AreaScan_Set(long device, int, const tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT* in, int wait);
    unsigned int PTZControl_AreaScan_Del(long device, int, const tagPTZ_CONTROL_DEL_AREA_SCAN* in, int wait);
    // `out` holds a tagPTZ_CONTROL_GET_AREA_SCAN_OUT; filled only on success.
    unsigned int PTZControl_AreaScan_Get(long device, int, const tagPTZ_CONTROL_GET_AREA_SCAN_IN* in, char* out,
                                         int wait);
    unsigned int PTZControl_AreaScan_Start(long device, int, const tagPTZ_CONTROL_START_AREA_SCAN* in, int wait);
    unsigned int PTZControl_AreaScan_Stop(long device, int, const tagPTZ_CONTROL_STOP_AREA_SCAN* in, int wait);
    unsigned int PTZControl_GetZoomValueInfo(long device, int, tagQX_OUT_PTZ_ZOOM_INFO* out, int wait);
    unsigned int PTZControl_IntelliTrackMove(long device, int, const tagPTZ_CONTROL_INTELLI_TRACKMOVE* in, int wait);

private:
    // The matrix module's blocking exchange of one request.
    int send(long device, IPDU& request, int requestId, int wait);
    CMatrixFunMdl* matrix();
    // One request to no object, from a copy of the caller's structure;
    // `done` runs on success.
    template <class Request, class In, class Done>
    unsigned int toNoObject(long device, const In* in, int wait, const char* failure, Done done);
    template <class Request, class Fill>
    unsigned int onObject(long device, int channel, const void* in, const char* method, int wait, Fill fill,
                          int unsupported = -1);

    CManager* m_pManager;
};
