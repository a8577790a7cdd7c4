#include "codec/IpsServerState.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ConfigText.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

constexpr int kMaxServers = 16;

struct Service {
    const char* group; // "Ruv" or null for a service at the top
    const char* name;
    unsigned char tagCFG_IPS_SERVER_STATE::*field;
};
const Service kServices[] = {
    {"Ruv", "CMS", &tagCFG_IPS_SERVER_STATE::byCMS},
    {"Ruv", "DMS", &tagCFG_IPS_SERVER_STATE::byDMS},
    {"Ruv", "MTS", &tagCFG_IPS_SERVER_STATE::byMTS},
    {"Ruv", "SS", &tagCFG_IPS_SERVER_STATE::bySS},
    {"Ruv", "RMS", &tagCFG_IPS_SERVER_STATE::byRMS},
    {"Ruv", "DBR", &tagCFG_IPS_SERVER_STATE::byDBR},
    {nullptr, "Svrd", &tagCFG_IPS_SERVER_STATE::bySvrd},
    {nullptr, "DataBase", &tagCFG_IPS_SERVER_STATE::byDataBase},
    {nullptr, "DataBased", &tagCFG_IPS_SERVER_STATE::byDataBased},
    {nullptr, "NtpServer", &tagCFG_IPS_SERVER_STATE::byNtpServer},
    {nullptr, "NtpServerd", &tagCFG_IPS_SERVER_STATE::byNtpServerd},
    {nullptr, "VelkorII", &tagCFG_IPS_SERVER_STATE::byVelkorII},
    {nullptr, "VelkorIId", &tagCFG_IPS_SERVER_STATE::byVelkorIId},
    {nullptr, "Samba", &tagCFG_IPS_SERVER_STATE::bySamba},
    {nullptr, "Nfs", &tagCFG_IPS_SERVER_STATE::byNfs},
    {nullptr, "Ftp", &tagCFG_IPS_SERVER_STATE::byFtp},
    {nullptr, "iScsi", &tagCFG_IPS_SERVER_STATE::byiScsi},
};

// Names byte for byte, cut to 127 so each stays terminated in its field;
// a boolean reads as its word, any other kind as the empty name.
void readNames(const Value& list, int& count, char (&names)[kMaxServers][128])
{
    for (int i = 0; i < kMaxServers; ++i) {
        const Value& v = list.subscript(i);
        if (v.isNull()) continue;
        ++count;
        const std::string text = CheckedJson::StringOrBoolText(v);
        memcpy(names[i], text.data(), std::min(text.size(), sizeof names[i] - 1));
    }
}

} // namespace

int Comm_IpsServer_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_IPS_SERVER_STATE)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    tagCFG_IPS_SERVER_STATE local{};
    const Value& server = CheckedJson::Member(root, "IpsServer");
    readNames(CheckedJson::Member(server, "SupportServer"), local.nSupportServerNum, local.szSupportServer);
    readNames(CheckedJson::Member(server, "RuvSuppSubServer"), local.nSupportSubServerNum, local.szSupportSubServer);
    for (const Service& s : kServices) {
        const Value& service = s.group ? CheckedJson::Member(CheckedJson::Member(server, s.group), s.name) : CheckedJson::Member(server, s.name);
        if (configtext::present(service, "Status"))
            local.*s.field = static_cast<unsigned char>(CheckedJson::IntOr(CheckedJson::Member(service, "Status")));
    }
    memcpy(out, &local, sizeof local);
    return configtext::succeed(retLen, sizeof local);
}
