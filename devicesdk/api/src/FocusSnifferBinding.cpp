#include "FocusSnifferBinding.h"

#include <cstring>
#include <string>

#include "ControlBindingSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/MatrixFunMdl.h"
#include "status/SnifferRequests.h"
#include "CheckedJson.h"

namespace {

using namespace ctlbind;
const int kStopWaitMs = 500;
// Lens requests carry the configuration channel kind.
const unsigned int kFocusKind = 20;
const size_t kFocusTextLimit = 255;
const int kFocusReplySize = 256;

int exchange(long login, IREQ& request, int waitMs)
{
    const tagReqPublicParam pub = header(login);
    request.IREQ::SetRequestInfo(pub);
    return MatrixFunMdl().BlockCommunicate(deviceOf(login), &request,
                                           static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8), waitMs,
                                           kReplyLimit, nullptr, 0, 1);
}

} // namespace

int FocusControl(CManager& manager, long login, int channel, int command, double focus, double zoom, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    static const char* const kMethods[] = {"devVideoInput.adjustFocus", "devVideoInput.adjustFocusContinuously",
                                           "devVideoInput.autoFocus"};
    if (command < 0 || command > 2) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned int object = 0;
    const int made = MatrixFunMdl().VideoInputInstance(login, channel, object, waitMs);
    if (made < 0) return made;
    const tagReqPublicParam pub = GetReqPublicParam(login, object, kFocusKind);
    DuzADE::Json::Value root;
    root["method"] = kMethods[command];
    root["id"] = pub.nRequestId;
    root["session"] = pub.nSessionId;
    root["object"] = object;
    if (command == 2) {
        root["params"] = DuzADE::Json::Value();
    } else {
        root["params"]["focus"] = focus;
        root["params"]["zoom"] = zoom;
    }
    std::string text = DuzADE::Json::WriteFastText(root);
    if (text.size() > kFocusTextLimit) text.resize(kFocusTextLimit);
    auto* config = static_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    char reply[kFocusReplySize + 4] = {};
    int replyLength = 0, resultWord = 0, unused = 0;
    const int sent = config->SysConfigInfo_Json(login, &text[0], static_cast<unsigned int>(pub.nRequestId) >> 8, reply,
                                                kFocusReplySize, &replyLength, &resultWord, &unused, waitMs, nullptr);
    if (sent != 0) return sent;
    if (resultWord != 0) return 0;
    DuzADE::Json::Value answer;
    if (!DuzADE::Json::ReadText(reply, strnlen(reply, sizeof reply), answer) || !answer.isObject())
        return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    const DuzADE::Json::Value& result = answer["result"];
    return result.isBool() && !CheckedJson::BoolOr(result) ? -1 : 0;
}

unsigned int StartSniffer(CManager& manager, long login, const tagQX_IN_START_SNIFFER* in,
                          const tagQX_OUT_START_SNIFFER*, int waitMs)
{
    int code = 0;
    tagQX_IN_START_SNIFFER local{};
    local.dwSize = sizeof local;
    if (!login) code = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    else if (!in || in->dwSize == 0) code = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    else if (InterfaceParamConvert(in, &local), !local.pszNetCard || !local.pszNetCard[0])
        code = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqStartSniffer request;
    if (code == 0 && !MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), waitMs))
        code = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (code == 0) {
        request.SetRequestInfo(header(login), &local);
        const int result = exchange(login, request, waitMs);
        if (result >= 0) return request.GetSnifferID();
        code = result;
    }
    manager.SetLastError(static_cast<unsigned int>(code));
    return 0;
}

int StopSniffer(CManager&, long login, unsigned int snifferId)
{
    if (!login || snifferId == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqStopSniffer request;
    if (!MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), 0))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(header(login), snifferId);
    return exchange(login, request, kStopWaitMs);
}

int GetSnifferInfo(CManager&, long login, const tagQX_IN_GET_SNIFFER_INFO* in, tagQX_OUT_GET_SNIFFER_INFO* out,
                   int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_GET_SNIFFER_INFO query{};
    query.dwSize = sizeof query;
    InterfaceParamConvert(in, &query);
    tagQX_OUT_GET_SNIFFER_INFO list{};
    list.dwSize = sizeof list;
    InterfaceParamConvert(out, &list);
    if (!list.pstuSnifferInfo || list.nMaxSnifferInfoNum <= 0 || list.pstuSnifferInfo->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqGetSnifferInfo request;
    if (!MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(header(login), query.pszNetCard);
    const int result = exchange(login, request, waitMs);
    if (result < 0) return result;
    const auto& sniffers = request.GetSniffers();
    list.nRetSnifferInfoNum = static_cast<int>(sniffers.size());
    int code = 0;
    if (list.nRetSnifferInfoNum > list.nMaxSnifferInfoNum) {
        code = static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    } else {
        // The caller's entries are stepped by the first one's size.
        const uint32_t stride = list.pstuSnifferInfo->dwSize;
        auto* base = reinterpret_cast<char*>(list.pstuSnifferInfo);
        size_t i = 0;
        for (const tagQX_SNIFFER_INFO& sniffer : sniffers)
            InterfaceParamConvert(&sniffer, reinterpret_cast<tagQX_SNIFFER_INFO*>(base + i++ * stride));
    }
    InterfaceParamConvert(&list, out);
    return code;
}
