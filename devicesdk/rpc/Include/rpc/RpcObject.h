// One device-side object for the length of an operation: the instance
// request is sent at construction and, when it gave an object id, the
// destroy request (not waited for) at destruction. The requests are not
// owned and must outlive this object.
#pragma once

#include <string>

class CManager;
class IREQ;

class CRpcObject {
public:
    // With `checkMethod`, a request whose method the device does not list is
    // not sent. With a `target` the device lists for a request's method, the
    // request goes to that target.
    CRpcObject(long lLoginID, CManager* manager, IREQ* instance, IREQ* destroy, int waitTime, bool checkMethod = false,
               const char* target = nullptr);
    ~CRpcObject();
    CRpcObject(const CRpcObject&) = delete;
    CRpcObject& operator=(const CRpcObject&) = delete;

    bool Instance();
    // 1 when the destroy request was sent.
    int Destroy();
    unsigned int GetObjectId() const { return m_nObjectId; }
    void SetObjectId(unsigned int id) { m_nObjectId = id; }

private:
    bool listed(IREQ& request) const;

    long m_lLoginID;
    CManager* m_pManager;
    IREQ* m_pInstance;
    IREQ* m_pDestroy;
    int m_nWaitTime;
    unsigned int m_nObjectId = 0;
    bool m_bCheckMethod;
    std::string m_strTarget;
};
