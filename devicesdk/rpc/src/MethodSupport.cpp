#include "rpc/MethodSupport.h"

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kBadParam = static_cast<int>(0x80000007);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kNotSupported = static_cast<int>(0x8000004f);
const int kUnusableReply = static_cast<int>(0x80000015);
const int kFlaggedReply = static_cast<int>(0x8000017f);

class CReqSystemListMethod : public IREQ {
public:
    explicit CReqSystemListMethod(const std::string& method) : IREQ(method.c_str()) {}
    std::list<std::string> methods;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        const DuzADE::Json::Value& list = root["params"]["method"];
        const DuzADE::Json::Value& result = root["result"];
        if (!result.isConvertibleTo(::Json::booleanValue) || !result.asBool() || !list.isArray()) return false;
        for (const ::Json::Value& name : list)
            if (name.isString()) methods.push_back(name.asString());
        return true;
    }
};

afk_device_s* deviceOf(long lLoginID)
{
    return reinterpret_cast<afk_device_s*>(lLoginID);
}

} // namespace

int CMatrixFunMdl::ListMethod(long lLoginID, std::list<std::string>& list, const std::string& listMethodName,
                              const char* target, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    CReqSystemListMethod request(listMethodName);
    request.SetTargetID(target);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    const int result = g_Manager.JsonRpcCall(deviceOf(lLoginID), &request, nWaitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) list = request.methods;
    return result;
}

int CMatrixFunMdl::GetListMethod(long lLoginID, const std::string& service, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    afk_service_method_list entry;
    entry.strService = service;
    const int result = ListMethod(lLoginID, entry.lstMethods, service + ".listMethod", nullptr, nWaitTime);
    // An unreadable or flagged reply counts as an answer with nothing in it;
    // a time-out or a lost link stores nothing, so the next check asks again.
    if (result < 0 && result != kUnusableReply && result != kFlaggedReply) return result;
    if (entry.lstMethods.empty()) entry.lstMethods.push_back("~");
    deviceOf(lLoginID)->set_info(deviceOf(lLoginID), 48, &entry);
    return 0;
}

int CMatrixFunMdl::IsMethodSupported(long lLoginID, const char* method, bool& bSupport, int nWaitTime)
{
    bSupport = false;
    if (!lLoginID || !method) return kBadParam;
    afk_device_s* device = deviceOf(lLoginID);
    std::string service = method;
    service = service.substr(0, service.find('.'));
    for (const std::string& name : {service, std::string("system")})
        if (!device->get_info(device, 86, const_cast<char*>(name.c_str()))) GetListMethod(lLoginID, name, nWaitTime);
    if (!device->get_info(device, 87, const_cast<char*>(method))) return kNotSupported;
    bSupport = true;
    return 0;
}

bool CMatrixFunMdl::IsMethodSupported(long lLoginID, const char* method, int nWaitTime)
{
    bool supported = false;
    IsMethodSupported(lLoginID, method, supported, nWaitTime);
    return supported;
}
