#include "rpc/NetAppRequests.h"

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"

namespace {

using Stat = tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT;

const struct {
    const char* member;
    int Stat::*field;
} kMembers[] = {
    {"IPChanneIn", &Stat::nIPChanneIn},
    {"NetRemain", &Stat::nNetRemain},
    {"NetCapability", &Stat::nNetCapability},
    {"RemotePreview", &Stat::nRemotePreview},
    {"RemotePlayAndDownload", &Stat::nRemotePlayAndDownload},
    {"RemoteSendRemain", &Stat::nRemoteSendRemain},
    {"RemoteSendCapability", &Stat::nRemoteSendCapability},
};

} // namespace

bool CReqNetAppGetNetResourceStat::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!m_pOut || !result.isBool() || !CheckedJson::BoolOr(result)) return true;
    const DuzADE::Json::Value& params = root["params"];
    for (const auto& m : kMembers) {
        const DuzADE::Json::Value& value = params[m.member];
        if (value.isInt()) m_pOut->*m.field = CheckedJson::IntOr(value);
    }
    return true;
}

void CReqNetAppGetNetResourceStat::InterfaceParamConvert(const Stat* from, Stat* to)
{
    PackedCopy(from, to, &Stat::nIPChanneIn, &Stat::nNetRemain, &Stat::nNetCapability, &Stat::nRemotePreview,
               &Stat::nRemotePlayAndDownload, &Stat::nRemoteSendRemain, &Stat::nRemoteSendCapability);
}
