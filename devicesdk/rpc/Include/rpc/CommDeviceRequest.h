// Commands to a peripheral on a device's serial interface through its
// "devComm" object: the request text of a command and the reader of its
// reply into the caller's data block.
#pragma once

#include <cstdint>
#include <string>

#include "rpc/Request.h"

struct __COMMDEV_IN_GET_EXTERNDATA {
    uint32_t dwSize;
};
struct __COMMDEV_OUT_GET_EXTERNDATA {
    uint32_t dwSize;
    char szData[2048];
};
static_assert(sizeof(__COMMDEV_OUT_GET_EXTERNDATA) == 2052, "the caller's record");

// The older request style: the text lives in the request, and the reply
// is read into the caller's record bound with `SetOutput`.
class CReqCommDevice : public CRequest {
public:
    // Operation 0 is the only one: "devComm.getExternalData".
    explicit CReqCommDevice(int operation) { m_nRequestType = operation; }
    void SetOutput(__COMMDEV_OUT_GET_EXTERNDATA* out) { m_pOut = out; }
    // The request text in `m_strRequest`; "method" only for operation 0.
    char* Serialize(int& len) override;
    // Nonzero when the reply was understood (operation 0 and JSON), also
    // when its "result" is false: `m_nResult` then holds 0 and the last
    // error the device's mapped error. "params" with a non-null "data" goes,
    // in compact form, into the bound record's block.
    int Deserialize(const char* text, int len) override;

private:
    __COMMDEV_OUT_GET_EXTERNDATA* m_pOut = nullptr;
};
