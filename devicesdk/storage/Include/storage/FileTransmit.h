// The configuration module's raw file transfer, as the task engine reaches
// it to end a transfer (type 43 with the task's address as its input).
#pragma once

// (task address, transfer type, state, bytes sent, file size, user value)
using fTransFileCallBack = void (*)(long, int, int, int, int, long);

class IFileTransmit {
public:
    virtual ~IFileTransmit() = default;
    // What the configuration module answers: nonzero for success, 0 with
    // the last error set for failure.
    virtual int SetDevNewConfig_FileTrans(long lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                          fTransFileCallBack cbTransFile, long dwUserData, int waittime) = 0;
};
