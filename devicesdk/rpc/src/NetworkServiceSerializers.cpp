#include "rpc/NetworkServiceSerializers.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "rpc/JsonRead.h"
#include "rpc/FixedText.h"
#include "rpc/NameTable.h"

namespace {

const char* const kCards[] = {"3G", "3G1", "3G2", "3G3"};

// The certificate's texts under "ServerCertificate" ("Locatity" is spelled
// so on the wire).
template <size_t N>
struct CertificateText {
    const char* member;
    char (tagCFG_HTTPS_INFO::*field)[N];
};
const CertificateText<64> kCertificate64[] = {
    {"State", &tagCFG_HTTPS_INFO::szState},
    {"Locatity", &tagCFG_HTTPS_INFO::szLocatity},
    {"Organization", &tagCFG_HTTPS_INFO::szOrganization},
    {"OrganizationUnit", &tagCFG_HTTPS_INFO::szOrganizationUnit},
};
const CertificateText<128> kCertificate128[] = {
    {"CommonName", &tagCFG_HTTPS_INFO::szCommonName},
    {"Email", &tagCFG_HTTPS_INFO::szEmail},
    {"Name", &tagCFG_HTTPS_INFO::szName},
    {"Path", &tagCFG_HTTPS_INFO::szPath},
};

} // namespace

bool serialize(const tagCFG_HTTPS_INFO& in, DuzADE::Json::Value& value)
{
    value["Enable"] = in.bEnable != 0;
    value["Port"] = in.nPort;
    packFixedText(value["RootCertificate"]["Path"], in.szRootCertificatePath);
    DuzADE::Json::Value& server = value["ServerCertificate"];
    packFixedText(server["Country"], in.szCountry);
    for (const auto& text : kCertificate64) packFixedText(server[text.member], in.*text.field);
    for (const auto& text : kCertificate128) packFixedText(server[text.member], in.*text.field);
    server["UsefulLife"] = in.nUsefulLife;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_HTTPS_INFO& out)
{
    out.bEnable = jsonread::truthy(value["Enable"]);
    out.nPort = CheckedJson::IntOr(value["Port"]);
    readFixedText(value["RootCertificate"]["Path"], out.szRootCertificatePath);
    const DuzADE::Json::Value& server = value["ServerCertificate"];
    readFixedText(server["Country"], out.szCountry);
    for (const auto& text : kCertificate64) readFixedText(server[text.member], out.*text.field);
    for (const auto& text : kCertificate128) readFixedText(server[text.member], out.*text.field);
    out.nUsefulLife = CheckedJson::IntOr(server["UsefulLife"]);
    return true;
}

bool serialize(const tagNET_IN_SIM_CARD_FLUX_INFO& in, DuzADE::Json::Value& params)
{
    params["card"] = nametable::at(kCards, in.nCard);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SIM_CARD_FLUX_INFO& out)
{
    const DuzADE::Json::Value& info = params["info"];
    out.nTotalFlux = CheckedJson::UIntOr(info["TotalFlux"]);
    out.nRecvFlux = CheckedJson::UIntOr(info["RecvFlux"]);
    out.nSendFlux = CheckedJson::UIntOr(info["SendFlux"]);
    out.nLastMonthTotalFlux = CheckedJson::UIntOr(info["LastMonthTotalFlux"]);
    NET_TIME& t = out.stuTime;
    if (sscanf(CheckedJson::StringOrBoolText(info["Time"]).c_str(), "%04u-%02u-%02u %02u:%02u:%02u", &t.dwYear, &t.dwMonth,
               &t.dwDay, &t.dwHour, &t.dwMinute, &t.dwSecond) != 6)
        return false;
    const DuzADE::Json::Value& records = info["Record"];
    if (!records.isArray()) return true;
    out.nRecordNum = std::min(static_cast<int>(records.size()), 7);
    for (int i = 0; i < out.nRecordNum; ++i) {
        const DuzADE::Json::Value& record = records.subscript(i);
        tagNET_SIM_CARD_DAY_FLUX& day = out.stuRecord[i];
        day.nDaySendFlux = CheckedJson::UIntOr(record["DaySendFlux"]);
        day.nDayRecvFlux = CheckedJson::UIntOr(record["DayRecvFlux"]);
        sscanf(CheckedJson::StringOrBoolText(record["Date"]).c_str(), "%04u-%02u-%02u", &day.stuDate.dwYear, &day.stuDate.dwMonth,
               &day.stuDate.dwDay);
    }
    return true;
}
