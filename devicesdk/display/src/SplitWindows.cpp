#include "display/SplitWindows.h"

#include <memory>
#include <new>

#include "DisplayJson.h"
#include "manager/Manager.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/ClearPointList.h"
#include "rpc/JsonRead.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqMulticall.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

using display::Value;

namespace {

const VersionedMember kWindowInfo[] = {VERSIONED_MEMBER(tagNET_SPLIT_WINDOW_INFO, nWindowID, false),
                                       VERSIONED_MEMBER(tagNET_SPLIT_WINDOW_INFO, nZorder, false),
                                       VERSIONED_MEMBER(tagNET_SPLIT_WINDOW_INFO, szControlID, true)};

// The device reads each coordinate as the unsigned number of its low 32
// bits, so a negative one travels wrapped.
void writeUnsignedRect(Value& value, const QX_RECT& rect)
{
    const int64_t sides[] = {rect.nLeft, rect.nTop, rect.nRight, rect.nBottom};
    for (int i = 0; i < 4; ++i) value.subscript(i) = static_cast<uint32_t>(sides[i]);
}


} // namespace

void CReqSplitOpenWindow::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SPLIT_OPEN_WINDOW& in)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuIn = in;
}

void CReqSplitOpenWindow::WriteParams(Value& params)
{
    writeUnsignedRect(params["rect"], m_stuIn.stuRect);
    params["directable"] = m_stuIn.bDirectable != 0;
}

int CReqSplitOpenWindow::ReadReply(const Value& root)
{
    m_nWindowID = CheckedJson::UIntOr(root["params"]["window"]);
    m_nZorder = CheckedJson::UIntOr(root["params"]["zorder"]);
    return 0;
}

void CReqSplitOpenWindows::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_OPEN_WINDOWS& in)
{
    IREQ::SetRequestInfo(param);
    m_vecRects.clear();
    if (!in.pstuRects || in.nRectCount <= 0) return;
    m_vecRects.assign(in.pstuRects, in.pstuRects + in.nRectCount);
    m_bDirectable = in.bDirectable != 0;
}

bool CReqSplitOpenWindows::OnSerialize(Value& root)
{
    if (m_vecRects.empty()) return false;
    Value& params = root["params"];
    params["directable"] = m_bDirectable;
    Value& rects = params["rects"];
    for (size_t i = 0; i < m_vecRects.size(); ++i) JsonRect::pack(rects.subscript(static_cast<int>(i)), m_vecRects[i]);
    return true;
}

bool CReqSplitOpenWindows::OnDeserialize(const Value& root)
{
    if (!display::resultIsTrue(root)) return false;
    m_vecWindows.clear();
    const Value& windows = root["params"]["windows"];
    const int count = windows.isArray() ? static_cast<int>(windows.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const Value& element = windows.subscript(i);
        tagNET_SPLIT_WINDOW_INFO info{};
        info.dwSize = sizeof info;
        info.nWindowID = CheckedJson::IntOr(element["window"]);
        info.nZorder = CheckedJson::IntOr(element["zorder"]);
        display::readText(element["ControlID"], info.szControlID);
        m_vecWindows.push_back(info);
    }
    return true;
}

int CReqSplitOpenWindows::GetWindows(tagNET_OUT_SPLIT_OPEN_WINDOWS& out) const
{
    int n = 0;
    if (out.pstuWindows && out.nMaxWindowCount > 0 && out.pstuWindows->dwSize >= 4)
        for (const tagNET_SPLIT_WINDOW_INFO& info : m_vecWindows) {
            if (n >= out.nMaxWindowCount) break;
            copyVersioned(&info, display::strided(out.pstuWindows, n++), kWindowInfo);
        }
    out.nRetWindowCount = n;
    return n;
}

void CReqSplitCloseWindow::SetRequestInfo(const tagReqPublicParam& param, uint32_t window)
{
    IREQ::SetRequestInfo(param);
    m_nWindowID = window;
}

bool CReqSplitCloseWindow::OnSerialize(Value& root)
{
    root["params"]["window"] = static_cast<int>(m_nWindowID);
    return true;
}

bool CReqSplitCloseWindow::OnDeserialize(const Value& root)
{
    m_bResult = display::resultIsTrue(root);
    return m_bResult;
}

void CReqSplitSetRect::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SPLIT_SET_RECT& in)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuIn = in;
}

void CReqSplitSetRect::WriteParams(Value& params)
{
    params["window"] = m_stuIn.nWindowID;
    writeUnsignedRect(params["rect"], m_stuIn.stuRect);
    params["directable"] = m_stuIn.bDirectable != 0;
}

void CReqSplitGetRect::SetRequestInfo(const tagReqPublicParam& param, uint32_t window)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_nWindowID = window;
}

void CReqSplitGetRect::WriteParams(Value& params)
{
    params["window"] = m_nWindowID;
}

int CReqSplitGetRect::ReadReply(const Value& root)
{
    m_stuOut.dwSize = sizeof m_stuOut;
    GetJsonRect(root["params"]["rect"], m_stuOut.stuRect);
    return 0;
}

void CReqSplitSetTopWindow::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SPLIT_SET_TOP_WINDOW& in)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuIn = in;
}

void CReqSplitSetTopWindow::WriteParams(Value& params)
{
    params["window"] = m_stuIn.nWindowID;
}

int CReqSplitSetTopWindow::ReadReply(const Value& root)
{
    m_lstZOrders.clear();
    const Value& orders = root["params"]["zorders"];
    const int count = orders.isArray() ? static_cast<int>(orders.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const Value& element = orders.subscript(i);
        m_lstZOrders.push_back({sizeof(tagQX_WND_ZORDER), static_cast<int>(CheckedJson::UIntOr(element["window"])),
                                static_cast<int>(CheckedJson::UIntOr(element["zorder"]))});
    }
    return 0;
}

void CReqSplitSetTopWindow::GetZOrders(tagQX_OUT_SPLIT_SET_TOP_WINDOW& out) const
{
    int n = 0;
    if (out.pstuZOrders && out.pstuZOrders->dwSize >= 4)
        for (const tagQX_WND_ZORDER& order : m_lstZOrders) {
            if (n >= out.nMaxZOrderCount) break;
            InterfaceParamConvert(&order, display::strided(out.pstuZOrders, n++));
        }
    out.nRetZOrderCount = n;
}

void ReadSplitWindow(const Value& element, tagQX_WINDOW_COLLECTION& record, bool uniqueChannel)
{
    record.dwSize = sizeof record;
    record.bEnable = CheckedJson::IntOr(element["Enable"]);
    record.nWindowID = CheckedJson::IntOr(element["WindowID"]);
    const Value& position = element["FreePosition"];
    if (!position.isNull()) {
        record.nZorder = CheckedJson::IntOr(position["Zorder"]);
        record.bDirectable = CheckedJson::IntOr(position["Directable"]);
        const Value& rect = position["Rect"];
        if (rect.isArray() && rect.size() > 3) {
            record.stuRect.nLeft = CheckedJson::IntOr(rect.subscript(0));
            record.stuRect.nTop = CheckedJson::IntOr(rect.subscript(1));
            record.stuRect.nRight = CheckedJson::IntOr(rect.subscript(2));
            record.stuRect.nBottom = CheckedJson::IntOr(rect.subscript(3));
        }
    }
    const Value& source = element["Source"];
    if (source.isNull()) return;
    record.bSrcEnable = CheckedJson::IntOr(source["Enable"]);
    display::readText(source["Device"], record.szDevice);
    record.nVideoChannel = CheckedJson::IntOr(source["VideoChannel"]);
    record.nVideoStream = CheckedJson::IntOr(source["VideoStream"]);
    record.nAudioChannel = CheckedJson::IntOr(source["AudioChannel"]);
    record.nAudioStream = CheckedJson::IntOr(source["AudioStream"]);
    if (uniqueChannel) record.nUniqueChannel = CheckedJson::IntOr(source["UniqueChannel"]);
}

CReqSplitGetAllWindowInfo::~CReqSplitGetAllWindowInfo()
{
    ClearPointList(m_lstWindows);
}

int CReqSplitGetAllWindowInfo::ReadReply(const Value& root)
{
    ClearPointList(m_lstWindows);
    const Value& infos = root["params"]["infos"];
    m_emMode = CReqSplitGetMode::ConvertSplitModeToInt(CheckedJson::StringOrBoolText(infos["Mode"]));
    const Value& windows = infos["Windows"];
    const int count = windows.isArray() ? static_cast<int>(windows.size()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* record = new (std::nothrow) tagQX_WINDOW_COLLECTION();
        if (!record) {
            ClearPointList(m_lstWindows);
            const int code = static_cast<int>(ParseErrorCode(root));
            return code ? code : static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        ReadSplitWindow(windows.subscript(i), *record, false);
        m_lstWindows.push_back(record);
    }
    return 0;
}

int SplitCloseWindow(CMatrixFunMdl& matrix, CManager& manager, long login, const tagQX_IN_SPLIT_CLOSE_WINDOW* in,
                     int waitTime)
{
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned int object = 0;
    int result = matrix.SplitInstance(login, in->nChannel, in->pszCompositeID, object, waitTime);
    if (result < 0) return result;
    CReqSplitCloseWindow close;
    close.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind), in->nWindowID);
    result = manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &close, waitTime, nullptr, 0, nullptr, 0);
    matrix.SplitDestroy(login, object, waitTime);
    return result;
}

int SplitCloseWindows(CMatrixFunMdl& matrix, CManager& manager, long login, const tagNET_IN_SPLIT_CLOSE_WINDOWS* in,
                      tagNET_OUT_SPLIT_CLOSE_WINDOWS* out, int waitTime)
{
    if (!in || !out || !in->pnWindowIDs || in->nWindowCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int count = in->nWindowCount;
    std::vector<int> closed(static_cast<size_t>(count), 0);
    int result = 0;
    if (count > 1 && manager.IsMethodSupported(login, "system.multicall", waitTime, nullptr)) {
        unsigned int object = 0;
        result = matrix.SplitInstance(login, in->nChannel, in->pszCompositeID, object, waitTime);
        if (result < 0) return result;
        std::vector<std::unique_ptr<CReqSplitCloseWindow>> closes;
        CReqMulticall batch;
        for (int i = 0; i < count; ++i) {
            closes.emplace_back(new CReqSplitCloseWindow);
            closes.back()->SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind), in->pnWindowIDs[i]);
            batch.AddRequest(closes.back().get());
        }
        batch.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
        result = manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &batch, waitTime, nullptr, 0, nullptr, 0);
        matrix.SplitDestroy(login, object, waitTime);
        for (int i = 0; i < count; ++i) {
            closed[static_cast<size_t>(i)] = closes[static_cast<size_t>(i)]->GetResult() ? 1 : 0;
            if (result >= 0 && !closed[static_cast<size_t>(i)])
                result = static_cast<int>(CLIENT_ERR_SUB_REQUEST_FAILED);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const tagQX_IN_SPLIT_CLOSE_WINDOW one{sizeof one, in->nChannel, in->pnWindowIDs[i], in->pszCompositeID};
            closed[static_cast<size_t>(i)] = SplitCloseWindow(matrix, manager, login, &one, waitTime) >= 0 ? 1 : 0;
            if (!closed[static_cast<size_t>(i)]) result = static_cast<int>(CLIENT_ERR_SUB_REQUEST_FAILED);
        }
    }
    const int reported = out->pstuResults ? std::min(count, std::max(out->nMaxResultCount, 0)) : 0;
    for (int i = 0; i < reported; ++i) out->pstuResults[i].bSuccess = closed[static_cast<size_t>(i)];
    out->nRetResultCount = reported;
    return result;
}
