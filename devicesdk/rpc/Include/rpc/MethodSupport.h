// Which methods a device offers, learnt from its own lists
// ("<service>.listMethod") once per service and kept on the device object;
// a list that came back empty or unreadable is kept as the single entry "~"
// so the device is not asked again.
#pragma once

#include <list>
#include <string>

class CMatrixFunMdl {
public:
    // 0 with `bSupport` true; 0x8000004f when not listed; 0x80000007 for a
    // null device or method.
    int IsMethodSupported(long lLoginID, const char* method, bool& bSupport, int nWaitTime);
    bool IsMethodSupported(long lLoginID, const char* method, int nWaitTime);
    // Asks for and stores one service's list: 0 when stored, else the error.
    int GetListMethod(long lLoginID, const std::string& service, int nWaitTime);
    // One "<service>.listMethod" request; the names on success.
    int ListMethod(long lLoginID, std::list<std::string>& list, const std::string& listMethodName,
                   const char* target, int nWaitTime);
};
