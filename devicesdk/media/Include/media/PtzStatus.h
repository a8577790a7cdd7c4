// The PTZ head's status ("ptz.getStatus" on the channel's PTZ object): its
// reply, and every pushed status of the same form, read into the status
// record the device-state query hands out.
#pragma once

#include <cstdint>

#include "media/PtzRequests.h"

class CReqPtzStatus : public CPtzEnvelopeReq {
public:
    CReqPtzStatus() : CPtzEnvelopeReq("ptz.getStatus", true) {}
    // The record is not read: the request has no parameters.
    void SetRequestInfo(const tagReqPublicParam& param, const QX_PTZ_LOCATION_INFO*) { IREQ::SetRequestInfo(param); }
    // -1 for text that is not JSON or has no "params"."status"; the status
    // read so far stays zeroed then.
    int Deserialize(const char* text, int len) override;
    // Writes what was read; channel and action id are not in the status and become 0.
    void GetStatusResult(QX_PTZ_LOCATION_INFO* record) const;

protected:
    void WriteParams(DuzADE::Json::Value&) const override {}

private:
    struct Status {
        int pan, tilt, zoom;
        unsigned char moveState, action, focusState, effective, zoomState;
        uint32_t sequence, utc, presetId;
        int presetStatus;
        double focusPosition;
    };
    Status m_status = {};
    int m_nZoomValue = 0;
};
