// Commands to a peripheral on a device's serial interface through its
// "devComm" object: the request text of a command and the reader of its
// reply into the caller's data block.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"

struct __COMMDEV_IN_GET_EXTERNDATA {
    uint32_t dwSize;
};
struct __COMMDEV_OUT_GET_EXTERNDATA {
    uint32_t dwSize;
    char szData[2048];
};
static_assert(sizeof(__COMMDEV_OUT_GET_EXTERNDATA) == 2052, "the caller's record");

class CReqCommDevice {
public:
    // Command 0 is the only one: "devComm.getExternalData".
    explicit CReqCommDevice(int command) : m_nCommand(command) {}
    void SetRequestInfo(const tagReqPublicParam& param) { m_param = param; }
    // The request text in the request's own buffer, or null for an unknown command.
    const char* Serialize(int& len);
    // False when the text does not parse; "params" with a non-null "data"
    // goes, in compact form, into the output's block.
    bool Deserialize(const char* text, int size, __COMMDEV_OUT_GET_EXTERNDATA& out);
    bool Result() const { return m_bResult; }

private:
    int m_nCommand;
    tagReqPublicParam m_param{};
    std::string m_strText;
    bool m_bResult = false;
};
