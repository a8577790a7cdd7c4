// The multi-file download's reader of the device's JSON texts: the answer
// to the reader's start (port and authorisation of the data connection)
// and the progress notice "client.notifyMediaFileReaderStream". It never
// writes a request.
#pragma once

#include <string>

#include "rpc/Request.h"

class CReqFileReader : public CRequest {
public:
    static const int kModule = 0xF001;
    static const int kOperation = 0xF012;

    CReqFileReader();
    // Null: this class only reads.
    char* Serialize(int& len) override;
    // False without the operation code or for a text that is not JSON;
    // true otherwise, also for a text that is neither reply nor notice.
    int Deserialize(const char* text, int len) override;

    int m_nProcessType = 0;
    int m_nPosition = 0;
    std::string m_strFilePath;
    int m_nLength = 0;
    int m_nConditionID = 0;
    std::string m_strAuthInfo;
    unsigned int m_nPort = 0;
};
