// Single JSON-RPC operations of the module: deleting the configuration
// file, a PTZ view range set from an object's size, the scenic-spot points
// and capabilities of a channel, and a window's backup sources.
#include <cstring>

#include "ConfigExLogCodes.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "configex/DevConfigEx.h"
#include "configex/ReqSetBackupSources.h"
#include "configreq/SplitSourceConverters.h"
#include "manager/Manager.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ReqPublicParam.h"
#include "CheckedJson.h"

using namespace cfgexlog;

// The deletion carries nothing either way: "params" null, the reply only its outcome.
template <>
struct reqres_params<tagCFG_DELETEFILE> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_reply<tagCFG_DELETEFILE> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

namespace {

using Json = DuzADE::Json::Value;

// A request over a local copy of the caller's input, its params written
// from the copy; the reply's "result" must be true.
template <class In>
class CReqOnInput : public IREQ {
public:
    explicit CReqOnInput(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& header, const In& in)
    {
        IREQ::SetRequestInfo(header);
        m_in = in;
    }

protected:
    In m_in{};
};

class CReqSetViewRangeByObject : public CReqOnInput<tagNET_IN_SET_VIEW_RANGE_BY_OBJECT> {
public:
    CReqSetViewRangeByObject() : CReqOnInput("PtzViewRange.setViewRangeByObject") {}

protected:
    bool OnSerialize(Json& root) override
    {
        Json& params = root["params"];
        params["channel"] = m_in.nChannel;
        params["distance"] = m_in.nDistance;
        params["width"] = m_in.nWidth;
        params["screenRatio"] = m_in.nScreenRatio;
        return true;
    }
};

int intOf(const Json& value) { return CheckedJson::IntOr(value); }

class CReqScenicSpotGetPointinfos : public CReqOnInput<tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO> {
public:
    CReqScenicSpotGetPointinfos() : CReqOnInput("ScenicSpot.getPointInfos") { m_out.dwSize = sizeof m_out; }
    const tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO& Output() const { return m_out; }

protected:
    bool OnSerialize(Json& root) override
    {
        Json& params = root["params"];
        params["channel"] = m_in.nChannel;
        params["offset"] = m_in.nOffset;
        params["limit"] = m_in.nLimit;
        return true;
    }
    bool OnDeserialize(const Json& root) override
    {
        if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) return true;
        const Json& params = root["params"];
        CheckedJson::ToWhole(params["total"], m_out.nTotal);
        const Json& points = params["PonitInfos"];
        if (!points.isArray()) return true;
        const unsigned int count = std::min<unsigned int>(points.size(), kMaxScenicSpotPoints);
        for (unsigned int i = 0; i < count; ++i) readPoint(points.subscript(i), m_out.stuPointInfos[i]);
        m_out.nRetNum = static_cast<int>(count);
        return true;
    }

private:
    static void readPoint(const Json& from, NET_SCENICSPOT_POINT_INFO& to)
    {
        to.nIndex = intOf(from["Index"]);
        to.bEnable = from["Enable"].isBool() && CheckedJson::BoolOr(from["Enable"]);
        to.bTitleAttribute = from["TitleAttribute"].isBool() && CheckedJson::BoolOr(from["TitleAttribute"]);
        const Json& position = from["Postion"];
        if (position.isArray()) {
            // Read in the order the set request writes, so a point set and read back keeps its position.
            for (unsigned int v = 0; v < 3; ++v) to.nPosition[v] = intOf(position.subscript(v));
        }
        const Json& point = from["Point"];
        if (point.isArray()) {
            to.nPoint[0] = intOf(point.subscript(0));
            to.nPoint[1] = intOf(point.subscript(1));
        }
        if (from["TitleName"].isString()) GetJsonString(from["TitleName"], to.szTitleName, sizeof to.szTitleName, true);
        to.byTitleType = static_cast<uint8_t>(intOf(from["TitleType"]));
    }

    tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO m_out{};
};

class CReqScenicSpotSetPointinfo : public CReqOnInput<tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO> {
public:
    CReqScenicSpotSetPointinfo() : CReqOnInput("ScenicSpot.setPointInfo") {}

protected:
    bool OnSerialize(Json& root) override
    {
        Json& params = root["params"];
        params["channel"] = m_in.nChannel;
        params["Index"] = m_in.nIndex;
        params["Enable"] = m_in.bEnable;
        params["TitleAttribute"] = m_in.bTitleAttribute;
        for (int value : m_in.nPosition) params["Postion"].append(value);
        for (int value : m_in.nPoint) params["Point"].append(value);
        char name[sizeof m_in.szTitleName + 1] = {};
        memcpy(name, m_in.szTitleName, sizeof m_in.szTitleName);
        SetJsonString(params["TitleName"], name, true);
        params["TitleType"] = m_in.byTitleType;
        return true;
    }
};

class CReqScenicSpotGetCaps : public CReqOnInput<tagNET_IN_SCENICSPOT_GETCAPS_INFO> {
public:
    CReqScenicSpotGetCaps() : CReqOnInput("ScenicSpot.getCaps") { m_out.dwSize = sizeof m_out; }
    const tagNET_OUT_SCENICSPOT_GETCAPS_INFO& Output() const { return m_out; }

protected:
    bool OnSerialize(Json& root) override
    {
        root["params"]["channel"] = m_in.nChannel;
        return true;
    }
    bool OnDeserialize(const Json& root) override
    {
        if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) return true;
        const Json& caps = root["params"]["caps"];
        if (caps["Enable"].isBool()) m_out.bEnable = CheckedJson::BoolOr(caps["Enable"]) ? 1 : 0;
        CheckedJson::ToWhole(caps["TotalNum"], m_out.nTotalNum);
        CheckedJson::ToWhole(caps["RegionNum"], m_out.nRegionNum);
        return true;
    }

private:
    tagNET_OUT_SCENICSPOT_GETCAPS_INFO m_out{};
};

// The common checks; the caller's input copied into a zeroed local one of
// the module's size (a size under 4 leaves it zeroed).
template <class In, class Out>
int checked(long login, const In* in, const Out* out, bool sizesChecked, In& local)
{
    if (!login) {
        SDK_LOG(0, kLogHandle, "Invalid login handle:%p", reinterpret_cast<void*>(login));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!in || !out) {
        SDK_LOG(0, kLogBadParam, "Invalid pointer pstuInParam:%p, pstuOutParam:%p", static_cast<const void*>(in),
                static_cast<const void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (sizesChecked && (in->dwSize == 0 || out->dwSize == 0)) {
        SDK_LOG(0, kLogSizeField, "dwsize invalid, pstuInParam->dwsize = %d pstuOutParam->dwSize = %d", in->dwSize,
                out->dwSize);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    local = In{};
    local.dwSize = sizeof local;
    if (in->dwSize >= 4) _ParamConvert(*in, local);
    return 0;
}

template <class Request, class In>
int call(CManager* manager, long login, Request& request, const In& local, int waittime)
{
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), local);
    return manager->JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waittime, nullptr, 0, nullptr, 0);
}

} // namespace

int CDevConfigEx::DeleteConfigFile(long lLoginID, int waittime)
{
    if (!lLoginID) {
        SDK_LOG(0, kLogHandle, "login handle invalid, lLoginID = NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CProtocolManager manager("configManager", lLoginID, waittime, 0);
    manager.Instance(reqres_default<false>());
    tagCFG_DELETEFILE request{sizeof(tagCFG_DELETEFILE)};
    tagCFG_DELETEFILE answer{sizeof(tagCFG_DELETEFILE)};
    return manager.RequestResponse(request, answer, "deleteFile");
}

int CDevConfigEx::SetViewRangeByObject(long lLoginID, tagNET_IN_SET_VIEW_RANGE_BY_OBJECT* pstuInParam,
                                       tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT* pstuOutParam, int waittime)
{
    tagNET_IN_SET_VIEW_RANGE_BY_OBJECT local{};
    const int refused = checked(lLoginID, pstuInParam, pstuOutParam, false, local);
    if (refused) return refused;
    CReqSetViewRangeByObject request;
    return call(m_pManager, lLoginID, request, local, waittime);
}

int CDevConfigEx::ScenicSpotGetPointInfos(long lLoginID, tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO* pstuInParam,
                                          tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO* pstuOutParam, int waittime)
{
    tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO local{};
    const int refused = checked(lLoginID, pstuInParam, pstuOutParam, true, local);
    if (refused) return refused;
    CReqScenicSpotGetPointinfos request;
    const int result = call(m_pManager, lLoginID, request, local, waittime);
    if (result >= 0) _ParamConvert(request.Output(), *pstuOutParam);
    return result;
}

int CDevConfigEx::ScenicSpotSetPointInfo(long lLoginID, tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO* pstuInParam,
                                         tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO* pstuOutParam, int waittime)
{
    tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO local{};
    const int refused = checked(lLoginID, pstuInParam, pstuOutParam, true, local);
    if (refused) return refused;
    CReqScenicSpotSetPointinfo request;
    return call(m_pManager, lLoginID, request, local, waittime);
}

int CDevConfigEx::ScenicSpotGetCaps(long lLoginID, const tagNET_IN_SCENICSPOT_GETCAPS_INFO* pstuInParam,
                                    tagNET_OUT_SCENICSPOT_GETCAPS_INFO* pstuOutParam, int waittime)
{
    tagNET_IN_SCENICSPOT_GETCAPS_INFO local{};
    const int refused = checked(lLoginID, pstuInParam, pstuOutParam, true, local);
    if (refused) return refused;
    CReqScenicSpotGetCaps request;
    const int result = call(m_pManager, lLoginID, request, local, waittime);
    // Written whatever the call gave: a failed one leaves zeros.
    _ParamConvert(request.Output(), *pstuOutParam);
    return result;
}

int CDevConfigEx::SetBackupSources(long lLoginID, const tagNET_IN_SETBACKUP_SOURCES_INFO* pstuInParam,
                                   tagNET_OUT_SETBACKUP_SOURCES_INFO* pstuOutParam, int waittime)
{
    tagNET_IN_SETBACKUP_SOURCES_INFO local{};
    const int refused = checked(lLoginID, pstuInParam, pstuOutParam, true, local);
    if (refused) return refused;
    if (local.nSourceCount && !local.pstuSources) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // Only the first 2^31 sources can be checked; no device takes more.
    if (local.nSourceCount > 0x7fffffffu) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int beyond = CheckSplitSources(local.pstuSources, static_cast<int>(local.nSourceCount));
    if (beyond) {
        SDK_LOG(0, kLogBadParam, "source channel beyond %d", kMaxSplitSourceChannel);
        return beyond;
    }
    CReqSetBackupSources request;
    return call(m_pManager, lLoginID, request, local, waittime);
}
