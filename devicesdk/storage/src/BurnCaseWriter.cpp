// The updater's writer of burn-case records.
#include "RecordJson.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using namespace recordjson;

// The names that are not empty, packed from the first element.
void writeNames(Value& list, const char (&names)[32][32])
{
    list = Value(::Json::arrayValue);
    for (const auto& name : names)
        if (name[0] != '\0') writeText(list.append(Value()), name);
}

} // namespace

void CReqRecordUpdaterPacket::PacketNetBurnCaseInfo(DuzADE::Json::Value& v, const tagNET_BURN_CASE_INFO& rec)
{
    JsonTime::pack<NET_TIME>(v["StartTime"], rec.stuStartTime);
    JsonTime::pack<NET_TIME>(v["EndTime"], rec.stuEndTime);
    v["Channel"] = rec.nChannel;
    Value& title = v["TitleInfo"];
    title["no"] = rec.nNo;
    title["num"] = rec.nNum;
    title["discNum"] = rec.nDiscNum;
    writeText(title["name"], rec.szName);
    writeText(title["place"], rec.szPlace);
    writeNames(title["police"], rec.szPolice);
    writeNames(title["suspect"], rec.szSuspect);
    writeText(title["memo"], rec.szMemo);
    writeText(title["videoName"], rec.szVideoName);
    writeText(title["clonePerson"], rec.szClonePerson);
}
