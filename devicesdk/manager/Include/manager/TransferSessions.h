// The transfer sessions the media, file and talk channels ride on: where a
// sub-connection goes (address, port, connection id) and telling a device a
// connection id is no longer used. The extended configuration module serves
// them from the manager's module table; while its slot holds a stub, callers
// find none and answer CLIENT_ERR_NOT_SUPPORTED.
#pragma once

struct afk_connect_param_t;

class ITransferSessions {
public:
    // 0, or an SDK error code.
    virtual int SetupSession(long lLoginID, int nChannel, afk_connect_param_t* pConnParam, int nStreamType) = 0;
    // The device's answer, 0 for older devices, CLIENT_ERR_INVALID_PARAM for no login.
    virtual int DestroySession(long lLoginID, int nConnectionID) = 0;
    // The same, sent without waiting for the answer.
    virtual int AsyncDestroySession(long lLoginID, int nConnectionID) = 0;

protected:
    ~ITransferSessions() = default;
};
