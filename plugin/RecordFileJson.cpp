#include "RecordFileJson.h"

#include "MessageDealThread.h"

#include "PluginJson.h"

#include <cstring>

static_assert(sizeof(NET_RECORDFILE_INFO) == 196, "a page of 500 records is 98,000 bytes");
static_assert(sizeof(NET_RECORD_STATUS) >= 31, "one flag per day");

std::string RecordFilesJson(const NET_RECORDFILE_INFO* records, size_t count) {
    if (count == 0)
        return "[]";
    Json::Value list(Json::arrayValue);
    for (size_t i = 0; i < count; ++i) {
        const NET_RECORDFILE_INFO& r = records[i];
        Json::Value file(Json::objectValue);
        file["ch"] = Json::UInt(r.ch);
        file["filename"] = std::string(r.filename, strnlen(r.filename, sizeof r.filename));
        file["size"] = Json::UInt(r.size);
        file["starttime"] = Json::UInt(MessageDealThread::NettimeToUTCTime(r.starttime));
        file["endtime"] = Json::UInt(MessageDealThread::NettimeToUTCTime(r.endtime));
        file["driveno"] = Json::UInt(r.driveno);
        file["startcluster"] = Json::UInt(r.startcluster);
        file["nRecordFileType"] = int(r.nRecordFileType);
        file["bImportantRecID"] = int(r.bImportantRecID);
        file["bHint"] = int(r.bHint);
        file["bRecType"] = int(r.bRecType);
        list.append(file);
    }
    return pluginjson::Styled(list);
}

std::string RecordStatusJson(const NET_RECORD_STATUS& status) {
    unsigned char days[31];
    std::memcpy(days, &status, sizeof days);
    Json::Value list(Json::arrayValue);
    for (unsigned char flag : days)
        list.append(int(flag));
    return pluginjson::Styled(list);
}
