// The police-terminal kind of the media file search: record files with the
// officer, crime type and tag they were filed under.
#include <strings.h>

#include <new>
#include <string>

#include "CoveredCopy.h"
#include "RecordInternal.h"
#include "SearchText.h"
#include "media/record/MediaFileFind.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"
#include "devicesdk/RecordSearchSdk.h"

namespace {

using DuzADE::Json::Value;
using namespace searchtext;

void writeCondition(Value& condition, const __MEDIAFILE_MPT_RECORD_FILE_PARAM& in)
{
    condition["Channel"] = in.nChannelID;
    JsonTime::pack(condition["StartTime"], in.stuStartTime);
    JsonTime::pack(condition["EndTime"], in.stuEndTime);
    if (in.nVideoStream >= 1 && in.nVideoStream <= 4) condition["VideoStream"] = streamNames()[in.nVideoStream];
    if (in.nMediaType == CLIENT_MEDIA_TYPE_PICTURE || in.nMediaType == CLIENT_MEDIA_TYPE_VIDEO)
        condition["Types"].subscript(0) = in.nMediaType == CLIENT_MEDIA_TYPE_PICTURE ? "jpg" : "kav";
    Value& police = condition["DB"]["Police"];
    police["Policeman"] = fieldText(in.szPoliceID);
    police["CrimeType"] = in.nCrimeType;
    police["CrimeTag"] = in.nCrimeTag;
    police["SN"] = fieldText(in.szSN);
}

void readRecord(const Value& info, __MEDIAFILE_MPT_RECORD_FILE_INFO& out)
{
    out.dwSize = sizeof out;
    out.nChannelID = CheckedJson::IntOr(info["Channel"]);
    readTime(info["StartTime"], out.stuStartTime);
    readTime(info["EndTime"], out.stuEndTime);
    const std::string type = CheckedJson::StringOrBoolText(info["Type"]);
    out.nFileType = strcasecmp(type.c_str(), "jpg") == 0 ? 1 : strcasecmp(type.c_str(), "kav") == 0 ? 2 : 0;
    out.nVideoStream = streamCode(CheckedJson::TextOr(info["VideoStream"]));
    out.nPartition = static_cast<int>(CheckedJson::UIntOr(info["Partition"]) & 0xFF);
    copyText(out.szFilePath, localText(info["FilePath"]));
    out.nFileSize = CheckedJson::UIntOr(info["Length"]);
    out.nDriveNo = static_cast<int>(CheckedJson::UIntOr(info["Disk"]) & 0xFF);
    out.nCluster = CheckedJson::UIntOr(info["Cluster"]);
    const Value& police = info["Summary"]["Police"];
    out.nCrimeType = CheckedJson::IntOr(police["CrimeType"]);
    out.nCrimeTag = CheckedJson::IntOr(police["CrimeTag"]);
    copyText(out.szComment, localText(police["Comment"]));
}

} // namespace

char* CReqSearch::SerializeMptRecordFile(int& len)
{
    Value root = findFileRoot();
    if (m_pMptRecordFile)
        writeCondition(root["params"]["condition"], *m_pMptRecordFile);
    else
        root["params"] = ::Json::Value();
    return recordmdl::NewRequestText(root, len);
}

int CReqSearch::DeserializeMptRecordFile(const char* text, int len)
{
    Value root;
    unsigned n = 0;
    const int header = ReadFoundBatch(text, len, root, n);
    if (header != kRecordsFollow) return header;
    const Value& infos = root["params"]["infos"];
    auto* records = new (std::nothrow) __MEDIAFILE_MPT_RECORD_FILE_INFO[n]();
    if (records)
        for (unsigned i = 0; i < n; ++i) readRecord(infos[i], records[i]);
    return KeepFoundRecords(records, n, sizeof(__MEDIAFILE_MPT_RECORD_FILE_INFO));
}

void InterfaceParamConvert(const __MEDIAFILE_MPT_RECORD_FILE_PARAM* from, __MEDIAFILE_MPT_RECORD_FILE_PARAM* to)
{
    copyCovered(from, to);
    if (!to || to->dwSize < sizeof *to) return;
    terminate(to->szPoliceID);
    terminate(to->szSN);
}

void InterfaceParamConvert(const __MEDIAFILE_MPT_RECORD_FILE_INFO* from, __MEDIAFILE_MPT_RECORD_FILE_INFO* to)
{
    copyCovered(from, to);
    if (!to || to->dwSize < sizeof *to) return;
    terminate(to->szFilePath);
    terminate(to->szComment);
}
