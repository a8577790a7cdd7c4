// The service objects the matrix module and its neighbours work on: a
// create request ("<service>.factory.instance") whose integer "result" is the
// object's id, and a destroy request ("<service>.destroy") naming it.
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/ListRequests.h"
#include "rpc/MatrixFunMdl.h"

namespace {

// A create or destroy request with at most one parameter: an integer, or a
// text that must be given (without it the request cannot be built).
class CReqServiceObject : public IREQ {
public:
    explicit CReqServiceObject(const std::string& method) : IREQ(method.c_str()) {}
    CReqServiceObject(const std::string& method, const char* name, int value)
        : IREQ(method.c_str()), m_name(name), m_bNumber(true), m_nValue(value)
    {
    }
    CReqServiceObject(const std::string& method, const char* name, const char* text)
        : IREQ(method.c_str()), m_name(name), m_pText(text)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        if (!m_name) return true;
        if (m_bNumber)
            root["params"][m_name] = m_nValue;
        else if (m_pText)
            root["params"][m_name] = m_pText;
        else
            return false;
        return true;
    }

private:
    const char* m_name = nullptr;
    bool m_bNumber = false;
    int m_nValue = 0;
    const char* m_pText = nullptr;
};

const bool kOnZero = false;
const bool kOnNonNegative = true;

} // namespace

int CMatrixFunMdl::CreateObject(long lLoginID, IREQ& request, bool anyNonNegative, unsigned int& objectId,
                                int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int result = Exchange(lLoginID, request, 0, nWaitTime);
    if (anyNonNegative ? result >= 0 : result == 0) objectId = request.GetRequestInfo().nObjectId;
    return result;
}

int CMatrixFunMdl::DestroyObject(long lLoginID, const char* service, unsigned int objectId, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqServiceObject request(std::string(service) + ".destroy");
    return Exchange(lLoginID, request, objectId, nWaitTime);
}

int CMatrixFunMdl::SplitInstance(long lLoginID, const SPLIT_INSTANCE_PARAM& param, unsigned int& objectId,
                                 int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (param.emType == 1) {
        if (!param.pszCompositeID) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        CReqServiceObject request("split.factory.instanceByCompositeID", "compositeID", param.pszCompositeID);
        if (!IsMethodSupported(lLoginID, "split.factory.instanceByCompositeID", nWaitTime))
            return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        return CreateObject(lLoginID, request, kOnNonNegative, objectId, nWaitTime);
    }
    // A channel that composes a screen is addressed by its composite id,
    // which its own listing vouches for: no method check.
    QXComposite composite;
    if (IsCompositeChannel(lLoginID, param.nChannel, composite, nWaitTime)) {
        CReqServiceObject request("split.factory.instanceByCompositeID", "compositeID", composite.strCompositeID.c_str());
        return CreateObject(lLoginID, request, kOnNonNegative, objectId, nWaitTime);
    }
    CReqServiceObject request("split.factory.instance", "channel", param.nChannel);
    return CreateObject(lLoginID, request, kOnNonNegative, objectId, nWaitTime);
}

int CMatrixFunMdl::SplitInstance(long lLoginID, int channel, unsigned int& objectId, int nWaitTime)
{
    return SplitInstance(lLoginID, SPLIT_INSTANCE_PARAM{0, channel, nullptr}, objectId, nWaitTime);
}

int CMatrixFunMdl::SplitInstance(long lLoginID, int channel, const char* compositeID, unsigned int& objectId,
                                 int nWaitTime)
{
    QXComposite composite;
    GetCompositeChannelInfo(lLoginID, channel, compositeID, composite, nWaitTime);
    if (composite.strCompositeID.empty())
        return SplitInstance(lLoginID, SPLIT_INSTANCE_PARAM{0, channel, nullptr}, objectId, nWaitTime);
    return SplitInstance(lLoginID, SPLIT_INSTANCE_PARAM{1, channel, composite.strCompositeID.c_str()}, objectId,
                         nWaitTime);
}

int CMatrixFunMdl::SplitDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "split", objectId, nWaitTime);
}

int CMatrixFunMdl::ConfigInstance(long lLoginID, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("configManager.factory.instance");
    return CreateObject(lLoginID, request, kOnZero, objectId, nWaitTime);
}

int CMatrixFunMdl::ConfigDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "configManager", objectId, nWaitTime);
}

int CMatrixFunMdl::VideoOutputInstance(long lLoginID, int channel, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("devVideoOutput.factory.instance", "channel", channel);
    return CreateObject(lLoginID, request, kOnZero, objectId, nWaitTime);
}

int CMatrixFunMdl::VideoOutputDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "devVideoOutput", objectId, nWaitTime);
}

int CMatrixFunMdl::FaceBoardInstance(long lLoginID, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("faceBoard.factory.instance");
    return CreateObject(lLoginID, request, kOnZero, objectId, nWaitTime);
}

int CMatrixFunMdl::FaceBoardDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "faceBoard", objectId, nWaitTime);
}

int CMatrixFunMdl::SystemOperationInstance(long lLoginID, unsigned int& objectId, int nWaitTime)
{
    CReqSystemInstance request;
    return CreateObject(lLoginID, request, kOnZero, objectId, nWaitTime);
}

int CMatrixFunMdl::SystemOperationDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqSystemDestroy request;
    return Exchange(lLoginID, request, objectId, nWaitTime);
}

int CMatrixFunMdl::StorageDevInstance(long lLoginID, const char* name, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("devStorage.factory.instance", "name", name);
    return CreateObject(lLoginID, request, kOnZero, objectId, nWaitTime);
}

int CMatrixFunMdl::StorageDevDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "devStorage", objectId, nWaitTime);
}

int CMatrixFunMdl::MonitorWallInstance(long lLoginID, int monitorWallID, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("monitorWall.factory.instance", "channel", monitorWallID);
    return CreateObject(lLoginID, request, kOnNonNegative, objectId, nWaitTime);
}

int CMatrixFunMdl::MonitorWallDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "monitorWall", objectId, nWaitTime);
}

int CMatrixFunMdl::OrganizationInstance(long lLoginID, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("OrganizationManager.factory.instance");
    return CreateObject(lLoginID, request, kOnNonNegative, objectId, nWaitTime);
}

int CMatrixFunMdl::OrganizationDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "OrganizationManager", objectId, nWaitTime);
}

int CMatrixFunMdl::VideoInputInstance(long lLoginID, int channel, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("devVideoInput.factory.instance", "channel", channel);
    return CreateObject(lLoginID, request, kOnNonNegative, objectId, nWaitTime);
}

int CMatrixFunMdl::VideoInputDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "devVideoInput", objectId, nWaitTime);
}

int CMatrixFunMdl::SpeakInstance(long lLoginID, unsigned int& objectId, int nWaitTime)
{
    CReqServiceObject request("speak.factory.instance");
    return CreateObject(lLoginID, request, kOnNonNegative, objectId, nWaitTime);
}

int CMatrixFunMdl::SpeakDestroy(long lLoginID, unsigned int objectId, int nWaitTime)
{
    return DestroyObject(lLoginID, "speak", objectId, nWaitTime);
}
