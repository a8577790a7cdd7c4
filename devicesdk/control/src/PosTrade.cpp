#include "PosTrade.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "ControlRecords.h"
#include "JsonMember.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "rpc/JsonRead.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "CheckedJson.h"

namespace {

template <size_t N>
void copyText(const DuzADE::Json::Value& value, char (&out)[N])
{
    memset(out, 0, N);
    if (!value.isString()) return;
    const std::string text = CheckedJson::TextOr(value);
    memcpy(out, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

} // namespace

bool CReqPosTradeProc::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nId) ^ static_cast<unsigned int>(m_nSession);
    return true;
}

bool CReqDetachUAV::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["SID"] = m_nSID;
    root["params"]["proc"] = m_nProc;
    return true;
}

CReqPosTradeNotify::~CReqPosTradeNotify() { freeDetail(); }

void CReqPosTradeNotify::freeDetail()
{
    if (m_record.emDataType == 1) delete static_cast<tagNET_POS_TRADE_STORE*>(m_record.pDetail);
    if (m_record.emDataType == 2) delete static_cast<tagNET_POS_TRADE_PRODUCT*>(m_record.pDetail);
    m_record.pDetail = nullptr;
}

bool CReqPosTradeNotify::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (CheckedJson::TextOr(CheckedJson::Member(root, "method")) != m_strMethod) return false;
    freeDetail();
    m_record = tagNET_POS_TRADE_NOTIFY{};
    const DuzADE::Json::Value& info = CheckedJson::Member(CheckedJson::Member(root, "params"), "Info");
    m_record.nPosID = CheckedJson::UIntOr(CheckedJson::Member(info, "PosID"));
    if (CheckedJson::Member(info, "Time").isString()) {
        NET_TIME& t = m_record.stuTime;
        unsigned int v[6] = {};
        const int read = sscanf(CheckedJson::TextOr(CheckedJson::Member(info, "Time")).c_str(), "%04u-%02u-%02u %02u:%02u:%02u", &v[0], &v[1], &v[2],
                                &v[3], &v[4], &v[5]);
        uint32_t* fields[] = {&t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute, &t.dwSecond};
        for (int i = 0; i < read && i < 6; ++i) *fields[i] = v[i];
    }
    m_record.nCommentLen = CheckedJson::UIntOr(CheckedJson::Member(info, "Len"));
    if (CheckedJson::Has(info, "End")) m_record.bEnd = CheckedJson::Member(info, "End").isBool() && CheckedJson::BoolOr(CheckedJson::Member(info, "End")) ? 1 : 0;
    if (!CheckedJson::Has(info, "DataType")) return true;
    static const char* const kTypes[] = {"UnKnown", "Store", "Product"};
    const std::string type = CheckedJson::TextOr(CheckedJson::Member(info, "DataType"));
    for (int i = 0; i < 3; ++i)
        if (type == kTypes[i]) m_record.emDataType = i;
    if (m_record.emDataType == 1) {
        auto* store = new (std::nothrow) tagNET_POS_TRADE_STORE{};
        if (!store) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY), "Failed to new memory,size: %d",
                    static_cast<int>(sizeof *store));
            return true;
        }
        const DuzADE::Json::Value& s = CheckedJson::Member(info, "StoreInfo");
        copyText(CheckedJson::Member(s, "DealNum"), store->szDealNum);
        copyText(CheckedJson::Member(s, "StoreNameNo"), store->szStoreNameNo);
        copyText(CheckedJson::Member(s, "StoreName"), store->szStoreName);
        copyText(CheckedJson::Member(s, "EmployeeID"), store->szEmployeeID);
        store->nServiceType = CheckedJson::IntOr(CheckedJson::Member(s, "ServiceType"));
        store->nAmount = CheckedJson::IntOr(CheckedJson::Member(s, "Amount"));
        m_record.pDetail = store;
    } else if (m_record.emDataType == 2) {
        auto* product = new (std::nothrow) tagNET_POS_TRADE_PRODUCT{};
        if (!product) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY), "Failed to new memory,size: %d",
                    static_cast<int>(sizeof *product));
            return true;
        }
        const DuzADE::Json::Value& p = CheckedJson::Member(info, "ProductInfo");
        copyText(CheckedJson::Member(p, "DealNum"), product->szDealNum);
        copyText(CheckedJson::Member(p, "NameNo"), product->szNameNo);
        copyText(CheckedJson::Member(p, "Name"), product->szName);
        copyText(CheckedJson::Member(p, "Category"), product->szCategory);
        product->nPrice = CheckedJson::IntOr(CheckedJson::Member(p, "Price"));
        product->dbQuantity = CheckedJson::IntOr(CheckedJson::Member(p, "Quantity")) / 100.0;
        m_record.pDetail = product;
    }
    return true;
}

bool CPosTradeAttachInfo::OnAttachRespond(const char* data, int len)
{
    IREQ reply("");
    return reply.Deserialize(data, len) >= 0;
}

bool CPosTradeAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbPosTrade || !data) return false;
    const int json = m_nBinaryOffset;
    // The JSON length comes from the device: it must lie inside the packet.
    if (json <= 0 || len < 1 || json > len - 1) return false;
    CReqPosTradeNotify notify;
    if (notify.Deserialize(data, json) < 0) return false;
    tagNET_POS_TRADE_NOTIFY& record = notify.Record();
    const long long comment = static_cast<long long>(len) - 1 - json;
    if (comment != static_cast<long long>(record.nCommentLen)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_REPLY),
                "Data length mismatch: extlen = %d, jsonlen = %d, dwCommentLen = %d", len - 1, json,
                static_cast<int>(record.nCommentLen));
        return false;
    }
    record.pComment = const_cast<char*>(data) + json;
    m_cbPosTrade(reinterpret_cast<long>(m_pDevice), reinterpret_cast<long>(this), &record,
                 static_cast<unsigned int>(comment), m_dwUser);
    return true;
}

long CDevControl::PosTradeAttach(long lLoginID, const tagNET_IN_POS_TRADE_ATTACH* pInParam,
                                 tagNET_OUT_POS_TRADE_ATTACH* pOutParam, int nWaitTime)
{
    auto fail = [this](int code, const char* text) {
        SDK_LOG(LOG_LEVEL_ERROR, code, "%s", text);
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return 0L;
    };
    if (!pInParam || !pOutParam) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Parameters invalid!");
    if (pInParam->dwSize < 4 || pOutParam->dwSize < 4)
        return fail(static_cast<int>(CLIENT_ERR_BAD_SIZE), "dwSize invalid!");
    tagNET_IN_POS_TRADE_ATTACH in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in)) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM), "ParamConvert failed!");
    if (!in.cbPosTradeInfo) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM), "stuInParam.cbCallState is null!");
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto* info = new (std::nothrow) CPosTradeAttachInfo(device, in.cbPosTradeInfo, in.dwUser);
    if (!info) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY), "new CPosTradeAttachInfo failed!");
    CReqPosTradeProc request("POS.attachData");
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    int result = m_pManager->JsonRpcCallAsyn(info, &request);
    if (result >= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        const int waitMs = nWaitTime > 0 ? nWaitTime : net.nGetDevInfoTime;
        result = WaitForSingleObjectEx(info->GetEvent(), static_cast<unsigned int>(waitMs)) != 0
                     ? static_cast<int>(CLIENT_ERR_TIMEOUT)
                     : info->GetAttachResult();
    }
    if (result < 0) {
        CAsynCallInfo::Release(info);
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    m_lstPosTrade.lock.Lock();
    m_lstPosTrade.items.push_back(info);
    m_lstPosTrade.lock.UnLock();
    return reinterpret_cast<long>(info);
}

int CDevControl::DoPosTradeInfo(CPosTradeAttachInfo* info)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqPosTradeProc request("POS.detachData");
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(info->GetDevice()), 0, kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(info->GetDevice(), &request, -1, nullptr, 0, nullptr, 0);
    return 0;
}

namespace {

int detachUav(CManager& manager, CUAVAttachInfo* info, const char* method)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqDetachUAV request(method, info->GetSID(), info->GetProcID());
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(info->GetDevice()), 0, kJsonRpcChannelKind));
    manager.JsonRpcCall(info->GetDevice(), &request, -1, nullptr, 0, nullptr, 0);
    return 0;
}

} // namespace

int CDevControl::DoDetachUAVInfo(CUAVAttachInfo* info)
{
    return detachUav(*m_pManager, info, "uavService.detachUAVInfo");
}

int CDevControl::DoDetachUAVParam(CUAVAttachInfo* info) { return detachUav(*m_pManager, info, "uavParams.detach"); }

int CDevControl::DoDetachUAVMissionState(CUAVAttachInfo* info)
{
    return detachUav(*m_pManager, info, "uavMission.detach");
}
