// Requests for one device-side service object ("Security", "netApp", ...):
// typed requests become object + "." + method, the caller's structures are
// copied in and out as far as both sizes reach, and an instance made with
// "factory.instance" is destroyed with ".destroy" when the manager goes out
// of scope.
#pragma once

#include <string>

#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqRes.h"
#include "rpc/SecureReq.h"
#include "devicesdk/SdkCodes.h"

// Checks that the device lists the method when asked (CLIENT_ERR_NOT_OFFERED, unsent,
// when not), stamps the request with the login's public
// parameters for *objectId (0 without a pointer), makes the blocking call and
// keeps the object id an integer "result" gave while *objectId was 0.
int ManagerRequestResponse(IREQ& request, long lLoginID, int nWaitTime, bool checkMethod, unsigned int* objectId);

class CProtocolManager {
public:
    CProtocolManager(const std::string& object, long lLoginID, int nWaitTime, unsigned int secure);
    virtual ~CProtocolManager();
    CProtocolManager(const CProtocolManager&) = delete;
    CProtocolManager& operator=(const CProtocolManager&) = delete;

    template <class In, class Out>
    int RequestResponse(const In& in, Out& out, const std::string& method);

    template <class Param>
    unsigned int Instance(const Param& param)
    {
        if (m_nObjectId == 0) {
            static reqres_default<false> none;
            RequestResponse(param, none, "factory.instance");
        }
        return m_nObjectId;
    }
    int Destroy(bool destroy);
    // Every later request first asks whether the device lists its method.
    void ListMethod(bool check) { m_bCheckMethod = check; }
    int DoDestroy();
    unsigned int GetObjectId() const { return m_nObjectId; }

private:
    // The secure envelope around `request`, sent in its place; -1 when no key.
    int SendSecure(IREQ& request);

    std::string m_strObject;
    long m_lLoginID;
    int m_nWaitTime;
    unsigned int m_nObjectId = 0;
    bool m_bDestroyOnRelease = true;
    bool m_bCheckMethod = false;
    unsigned int m_nSecure;
};

template <class In, class Out>
int CProtocolManager::RequestResponse(const In& in, Out& out, const std::string& method)
{
    CReqRes<In, Out> request(m_strObject + "." + method);
    // The output goes in first: buffers the caller placed there reach the reader.
    if (!_ParamConvert(out, request.output()) || !_ParamConvert(in, request.input()))
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    request.SetRequestInfo(GetReqPublicParam(m_lLoginID, m_nObjectId, kJsonRpcChannelKind));
    const int result = m_nSecure ? SendSecure(request)
                                 : ManagerRequestResponse(request, m_lLoginID, m_nWaitTime, m_bCheckMethod, &m_nObjectId);
    if (result < 0) return result;
    return _ParamConvert(request.output(), out) ? result : static_cast<int>(CLIENT_ERR_BAD_SIZE);
}
