#include "rpc/RpcObject.h"

#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"

CRpcObject::CRpcObject(long lLoginID, CManager* manager, IREQ* instance, IREQ* destroy, int waitTime, bool checkMethod,
                       const char* target)
    : m_lLoginID(lLoginID), m_pManager(manager), m_pInstance(instance), m_pDestroy(destroy), m_nWaitTime(waitTime),
      m_bCheckMethod(checkMethod), m_strTarget(target ? target : "")
{
    Instance();
}

CRpcObject::~CRpcObject()
{
    Destroy();
}

bool CRpcObject::Instance()
{
    if (m_nObjectId != 0) return true;
    if (!m_lLoginID || !m_pInstance || !m_pManager || !listed(*m_pInstance)) return false;
    // Fills session and id when they are still 0, keeps them otherwise.
    if (!RpcMethodInstance(m_lLoginID, m_pManager, m_pInstance, m_nWaitTime, nullptr)) return false;
    m_nObjectId = m_pInstance->GetRequestInfo().nObjectId;
    return true;
}

int CRpcObject::Destroy()
{
    if (m_nObjectId == 0 || !m_lLoginID || !m_pDestroy || !m_pManager || !listed(*m_pDestroy)) return 0;
    m_pDestroy->SetRequestInfo(GetReqPublicParam(m_lLoginID, m_nObjectId, kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(m_lLoginID), m_pDestroy, -1, nullptr, 0, nullptr, 0);
    return 1;
}

bool CRpcObject::listed(IREQ& request) const
{
    const char* method = request.GetMethod().c_str();
    if (!m_strTarget.empty() && MatrixFunMdl().IsMethodSupported(m_lLoginID, method, m_nWaitTime, m_strTarget.c_str())) {
        request.SetTargetID(m_strTarget.c_str());
        return true;
    }
    return !m_bCheckMethod || MatrixFunMdl().IsMethodSupported(m_lLoginID, method, m_nWaitTime);
}
