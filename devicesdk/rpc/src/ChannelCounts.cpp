#include "rpc/ChannelCounts.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"

bool ParseChannelCountInfo(const DuzADE::Json::Value& info, tagNET_CHN_COUNT_INFO& out)
{
    out.dwSize = sizeof out;
    const DuzADE::Json::Value none;
    auto member = [&](const char* name) -> const DuzADE::Json::Value& {
        return CheckedJson::Has(info, name) ? info[name] : none;
    };
    out.nMaxLocal = CheckedJson::IntOr(member("MaxLocal"));
    out.nCurLocal = CheckedJson::IntOr(member("CurLocal"));
    out.nMaxRemote = CheckedJson::IntOr(member("MaxRemote"));
    out.nCurRemote = CheckedJson::IntOr(member("CurRemote"));
    // Sums in 64 bits: a peer's two maxima must not overflow into a negative total.
    auto sum = [](int a, int b) { return static_cast<int>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, int64_t(a) + b))); };
    out.nMaxTotal = CheckedJson::Has(info, "MaxTotal") ? CheckedJson::IntOr(info["MaxTotal"]) : sum(out.nMaxLocal, out.nMaxRemote);
    out.nCurTotal = CheckedJson::Has(info, "CurTotal") ? CheckedJson::IntOr(info["CurTotal"]) : sum(out.nCurLocal, out.nCurRemote);
    return true;
}

CReqLogicDevMgrGetChannels::CReqLogicDevMgrGetChannels(const char* method) : IREQ(method)
{
    memset(&stuCountInfo, 0, sizeof stuCountInfo);
}

bool CReqLogicDevMgrGetChannels::OnDeserialize(const DuzADE::Json::Value& root)
{
    const bool result = CheckedJson::Has(root, "result") && jsonread::truthy(root["result"]);
    if (result) {
        const DuzADE::Json::Value& params = root["params"];
        const DuzADE::Json::Value none;
        ParseChannelCountInfo(CheckedJson::Has(params, "channelCountInfo") ? params["channelCountInfo"] : none,
                              stuCountInfo);
    }
    return result;
}

namespace {

void convertCounts(const tagNET_CHN_COUNT_INFO& source, tagNET_CHN_COUNT_INFO& target)
{
    const uint32_t sourceSize = source.dwSize ? source.dwSize : sizeof source;
    const uint32_t targetSize = target.dwSize ? target.dwSize : sizeof target;
    const size_t reach = std::min<size_t>({sourceSize, targetSize, sizeof source});
    if (reach > sizeof source.dwSize)
        memcpy(reinterpret_cast<char*>(&target) + sizeof target.dwSize,
               reinterpret_cast<const char*>(&source) + sizeof source.dwSize, reach - sizeof source.dwSize);
}

// Whether both outer records reach past the inner record at `offset`.
bool holds(const tagNET_DEV_CHN_COUNT_INFO& record, size_t offset, const tagNET_CHN_COUNT_INFO& inner)
{
    const size_t innerSize = inner.dwSize ? inner.dwSize : sizeof inner;
    return record.dwSize >= offset + innerSize;
}

} // namespace

void CReqLogicDevMgrGetVideoInChn::InterfaceParamConvert(const tagNET_DEV_CHN_COUNT_INFO* source,
                                                         tagNET_DEV_CHN_COUNT_INFO* target)
{
    if (!source || !target || !source->dwSize || !target->dwSize) return;
    const size_t in = offsetof(tagNET_DEV_CHN_COUNT_INFO, stuVideoIn);
    const size_t out = offsetof(tagNET_DEV_CHN_COUNT_INFO, stuVideoOut);
    // The inner sizes are read only when the outer records hold them.
    auto innerOf = [](const tagNET_DEV_CHN_COUNT_INFO& r, size_t offset, tagNET_CHN_COUNT_INFO& inner) {
        memset(&inner, 0, sizeof inner);
        if (r.dwSize >= offset + sizeof inner.dwSize) memcpy(&inner.dwSize, reinterpret_cast<const char*>(&r) + offset, 4);
    };
    tagNET_CHN_COUNT_INFO sourceInner, targetInner;
    for (size_t offset : {in, out}) {
        innerOf(*source, offset, sourceInner);
        innerOf(*target, offset, targetInner);
        if (source->dwSize < offset + sizeof(uint32_t) || target->dwSize < offset + sizeof(uint32_t)) continue;
        if (!holds(*source, offset, sourceInner) || !holds(*target, offset, targetInner)) continue;
        const auto& from = *reinterpret_cast<const tagNET_CHN_COUNT_INFO*>(reinterpret_cast<const char*>(source) + offset);
        auto& to = *reinterpret_cast<tagNET_CHN_COUNT_INFO*>(reinterpret_cast<char*>(target) + offset);
        convertCounts(from, to);
    }
}
