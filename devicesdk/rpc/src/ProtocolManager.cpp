#include "rpc/ProtocolManager.h"

#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/PublicKey.h"

void ParamConvertLogInvalidSize()
{
    SDK_LOG(0, static_cast<int>(0x9000001e), "_ParamConvert: invalid dwSize");
}

int ManagerRequestResponse(IREQ& request, long lLoginID, int nWaitTime, bool checkMethod, unsigned int* objectId)
{
    // A request sent without waiting still waits for the method list (the
    // login's usual time): a list read without its reply would be stored empty.
    if (checkMethod && !MatrixFunMdl().IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime < 0 ? 0 : nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, objectId ? *objectId : 0, kJsonRpcChannelKind));
    const int result = g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), &request, nWaitTime, nullptr,
                                             0, nullptr, 0);
    if (objectId && result >= 0 && *objectId == 0) *objectId = request.GetRequestInfo().nObjectId;
    return result;
}

CProtocolManager::CProtocolManager(const std::string& object, long lLoginID, int nWaitTime, unsigned int secure)
    : m_strObject(object), m_lLoginID(lLoginID), m_nWaitTime(nWaitTime), m_nSecure(secure)
{
}

CProtocolManager::~CProtocolManager()
{
    if (m_bDestroyOnRelease) DoDestroy();
}

int CProtocolManager::Destroy(bool destroy)
{
    m_bDestroyOnRelease = destroy;
    if (!destroy) return 0;
    const int result = DoDestroy();
    if (result >= 0) m_nObjectId = 0;
    return result;
}

int CProtocolManager::DoDestroy()
{
    if (m_nObjectId == 0) return 0;
    CReqRes<reqres_default<false>, reqres_default<false>> request(m_strObject + ".destroy");
    return ManagerRequestResponse(request, m_lLoginID, -1, m_bCheckMethod, &m_nObjectId);
}

int CProtocolManager::SendSecure(IREQ& request)
{
    std::string modulus, exponent;
    unsigned int ability = 0;
    // A failed key query leaves the texts empty: the envelope then has no
    // text and the call fails without sending.
    CPublicKey::GetEncryptInfo(m_lLoginID, modulus, exponent, ability, m_nWaitTime);
    CSecureREQ envelope;
    envelope.SetParam(GetReqPublicParam(m_lLoginID, 0, kJsonRpcChannelKind), &request, modulus, exponent, ability);
    unsigned int envelopeObject = m_nObjectId;
    const int result = ManagerRequestResponse(envelope, m_lLoginID, m_nWaitTime, m_bCheckMethod, &envelopeObject);
    // The object id an instance call returns reaches the inner request.
    if (result >= 0 && m_nObjectId == 0) m_nObjectId = request.GetRequestInfo().nObjectId;
    return result;
}
