// What a device offers, learnt from its own lists and kept on the device
// object: method lists per service (48, 86, 87), configuration member names
// (71) and the targets it accepts (76). A list that came back empty or
// unreadable is kept as the single entry "~", so the device is not asked
// again until it logs in anew.
#include <algorithm>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ListRequests.h"
#include "rpc/ReqPublicParam.h"

namespace {

const char kAskedEmpty[] = "~";

std::string serviceOf(const char* method)
{
    const std::string text = method;
    return text.substr(0, text.find('.'));
}

// Reads a stored list (71 or 76); stores `names` (or "~" when empty).
std::list<std::string> storedList(afk_device_s* device, int type)
{
    std::list<std::string> names;
    device->get_info(device, type, &names);
    return names;
}
void storeList(afk_device_s* device, int type, std::list<std::string> names)
{
    if (names.empty()) names.push_back(kAskedEmpty);
    device->set_info(device, type, &names);
}

bool contains(const std::list<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

int CMatrixFunMdl::Exchange(long lLoginID, IREQ& request, unsigned int object, int nWaitTime)
{
    const tagReqPublicParam pub = GetReqPublicParam(lLoginID, object, kJsonRpcChannelKind);
    request.SetRequestInfo(pub);
    return BlockCommunicate(LoginDevice(lLoginID), &request, static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8),
                            nWaitTime, 0, nullptr, 0, 1);
}

int CMatrixFunMdl::ListMethod(long lLoginID, std::list<std::string>& list, const std::string& listMethodName,
                              const char* target, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqSystemListMethod request(listMethodName.c_str());
    request.SetTargetID(target);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    const int result = m_pManager->JsonRpcCall(LoginDevice(lLoginID), &request, nWaitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) list = request.names;
    return result;
}

int CMatrixFunMdl::GetListMethod(long lLoginID, const std::string& service, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    afk_service_method_list entry;
    entry.strService = service;
    const int result = ListMethod(lLoginID, entry.lstMethods, service + ".listMethod", nullptr, nWaitTime);
    // An unreadable or flagged reply counts as an answer with nothing in it;
    // a time-out or a lost link stores nothing, so the next check asks again.
    if (result < 0 && result != static_cast<int>(CLIENT_ERR_BAD_REPLY) &&
        result != static_cast<int>(CLIENT_ERR_NO_REPLY_DATA))
        return result;
    if (entry.lstMethods.empty()) entry.lstMethods.push_back(kAskedEmpty);
    LoginDevice(lLoginID)->set_info(LoginDevice(lLoginID), 48, &entry);
    return 0;
}

int CMatrixFunMdl::IsMethodSupported(long lLoginID, const char* method, bool& bSupport, int nWaitTime,
                                     const char* target)
{
    bSupport = false;
    if (!lLoginID || !method) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (target) {
        const int result = IsTargetSupportByListMethod(lLoginID, method, target, nWaitTime);
        if (result < 0) return result;
        bSupport = true;
        return 0;
    }
    afk_device_s* device = LoginDevice(lLoginID);
    for (const std::string& name : {serviceOf(method), std::string("system")})
        if (!device->get_info(device, 86, const_cast<char*>(name.c_str()))) GetListMethod(lLoginID, name, nWaitTime);
    if (!device->get_info(device, 87, const_cast<char*>(method))) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    bSupport = true;
    return 0;
}

bool CMatrixFunMdl::IsMethodSupported(long lLoginID, const char* method, int nWaitTime, const char* target)
{
    bool supported = false;
    IsMethodSupported(lLoginID, method, supported, nWaitTime, target);
    return supported;
}

int CMatrixFunMdl::IsTargetSupportByListMethod(long lLoginID, const char* method, const char* target, int nWaitTime)
{
    if (!method) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (m_pManager->IsDeviceValid(LoginDevice(lLoginID), 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    std::list<std::string> methods;
    const int result = ListMethod(lLoginID, methods, serviceOf(method) + ".listMethod", target, nWaitTime);
    if (result < 0) return result;
    return contains(methods, method) ? 0 : static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int CMatrixFunMdl::ListService(long lLoginID, std::list<std::string>& list, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqSystemListService request;
    const int result = Exchange(lLoginID, request, 0, nWaitTime);
    if (result == 0) list = request.names;
    return result;
}

int CMatrixFunMdl::ListConfigMembers(long lLoginID, std::list<std::string>& list, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    list.clear();
    if (!IsMethodSupported(lLoginID, "configManager.getMemberNames", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqConfigGetMemberNames request;
    const int result = Exchange(lLoginID, request, 0, nWaitTime);
    if (result == 0) list = request.names;
    return result;
}

void CMatrixFunMdl::GetConfigMembers(long lLoginID, int nWaitTime)
{
    if (!lLoginID || !storedList(LoginDevice(lLoginID), 71).empty()) return;
    std::list<std::string> names;
    const int result = ListConfigMembers(lLoginID, names, nWaitTime);
    if (result >= 0 || result == static_cast<int>(CLIENT_ERR_BAD_REPLY) ||
        result == static_cast<int>(CLIENT_ERR_NOT_OFFERED))
        storeList(LoginDevice(lLoginID), 71, names);
}

bool CMatrixFunMdl::IsConfigMember(long lLoginID, const char* name, int nWaitTime)
{
    if (!lLoginID || !name) return false;
    GetConfigMembers(lLoginID, nWaitTime);
    return contains(storedList(LoginDevice(lLoginID), 71), name);
}

int CMatrixFunMdl::ListTargetMethod(long lLoginID, std::list<std::string>& list, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    list.clear();
    CReqSystemSupportTargetListMethod request;
    const int result = Exchange(lLoginID, request, 0, nWaitTime);
    if (result == 0) list = request.names;
    return result;
}

void CMatrixFunMdl::GetTargetListMethod(long lLoginID, int nWaitTime)
{
    if (!lLoginID || !storedList(LoginDevice(lLoginID), 76).empty()) return;
    std::list<std::string> targets;
    const int result = ListTargetMethod(lLoginID, targets, nWaitTime);
    if (result >= 0 || result == static_cast<int>(CLIENT_ERR_BAD_REPLY) ||
        result == static_cast<int>(CLIENT_ERR_NO_REPLY_DATA))
        storeList(LoginDevice(lLoginID), 76, targets);
}

bool CMatrixFunMdl::IsMethodSupportedTarget(long lLoginID, const char* target, int nWaitTime)
{
    if (!lLoginID || !target) return false;
    GetTargetListMethod(lLoginID, nWaitTime);
    const std::list<std::string> targets = storedList(LoginDevice(lLoginID), 76);
    return contains(targets, "All") || contains(targets, target);
}
