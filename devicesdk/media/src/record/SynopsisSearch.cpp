// The synopsis kinds of the media file search: the files of video synopsis
// tasks, whose result batches the synopsis module reads here.
#include <strings.h>

#include <algorithm>
#include <new>
#include <string>

#include "SearchText.h"
#include "media/record/MediaFileFind.h"

namespace {

using DuzADE::Json::Value;
using namespace searchtext;

const int kMaxTasks = 16;
const unsigned kMaxOutputTypes = 32;

void readTask(const Value& value, SynopsisTaskSummary& task)
{
    task.dwSize = sizeof task;
    task.nRecNo = CheckedJson::UIntOr(value["RecNo"]);
    copyText(task.szCurrentState, localText(value["CurrentState"]));
    const Value& outputs = value["VideoSynopsisAnalyseRule"]["OutputType"];
    if (!outputs.isArray()) return;
    for (unsigned i = 0; i < std::min(outputs.size(), kMaxOutputTypes); ++i) {
        const std::string output = CheckedJson::StringOrBoolText(outputs[i]);
        if (strcasecmp(output.c_str(), "VideoSummary") == 0) task.dwOutputType |= 1;
        if (strcasecmp(output.c_str(), "SynopsisVideo") == 0) task.dwOutputType |= 2;
    }
}

void readRecord(const Value& info, SynopsisFileRecord& out)
{
    out.dwSize = sizeof out;
    out.nChannelID = CheckedJson::IntOr(info["Channel"]);
    copyText(out.szFilePath, localText(info["FilePath"]));
    out.nFileSize = CheckedJson::UIntOr(info["Length"]);
    out.nWorkDirSN = CheckedJson::UIntOr(info["WorkDirSN"]);
    out.nCluster = CheckedJson::UIntOr(info["Cluster"]);
    out.byRepeat = static_cast<uint8_t>(CheckedJson::IntOr(info["Repeat"]));
    out.byDriveNo = static_cast<uint8_t>(CheckedJson::IntOr(info["Disk"]));
    readTime(info["StartTime"], out.stuStartTime);
    readTime(info["EndTime"], out.stuEndTime);
    const Value& summaries = info["SummaryNew"];
    for (unsigned i = 0; summaries.isArray() && i < summaries.size() && out.nTaskNum < kMaxTasks; ++i) {
        const Value& entry = summaries[i];
        if (strcasecmp(CheckedJson::StringOrBoolText(entry["Key"]).c_str(), "VideoSynopsisTask") != 0 || !CheckedJson::Has(entry, "Value")) continue;
        readTask(entry["Value"], out.stuTasks[out.nTaskNum++]);
    }
    if (CheckedJson::Has(info, "Synopsis")) {
        const Value& synopsis = info["Synopsis"];
        out.nMaxTime = CheckedJson::UIntOr(synopsis["MaxTime"]);
        out.nMinTime = CheckedJson::UIntOr(synopsis["MinTime"]);
        copyText(out.szSnapPicPath, localText(synopsis["SnapPicPath"]));
    }
}

void readRecord(const Value& info, ShortSynopsisFileRecord& out)
{
    out.dwSize = 8;
    copyText(out.szFilePath, localText(info["FilePath"]));
    out.nFileSize = CheckedJson::UIntOr(info["Length"]);
    out.nDuration = CheckedJson::UIntOr(info["Duration"]);
}

template <class Record>
Record* readSynopsisRecords(const Value& infos, unsigned n)
{
    auto* records = new (std::nothrow) Record[n]();
    if (!records) return nullptr;
    for (unsigned i = 0; i < n; ++i)
        if (!infos[i].isNull()) readRecord(infos[i], records[i]);
    return records;
}

} // namespace

int CReqSearch::DeserializeSynopsis(const char* text, int len)
{
    Value root;
    if (!text || len <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) ||
        !root.isObject())
        return 0;
    if (CheckedJson::Has(root, "result")) m_bResult = jsonread::truthy(root["result"]) ? 1 : 0;
    if (!CheckedJson::Has(root, "params")) {
        m_nRespondType = 0;
        return 1;
    }
    m_nRespondType = 1;
    const Value& params = root["params"];
    if (!CheckedJson::Has(params, "infos")) return 1;
    const Value& infos = params["infos"];
    const unsigned n = infos.isArray() ? infos.size() : 0;
    DeletFileInfo();
    const bool full = m_nRequestType == kSynopsisFileQueryCode;
    m_pFileInfo = full ? static_cast<void*>(readSynopsisRecords<SynopsisFileRecord>(infos, n))
                       : readSynopsisRecords<ShortSynopsisFileRecord>(infos, n);
    if (!m_pFileInfo) return 0;
    m_nFoundCount = static_cast<int>(n);
    m_nFileInfoLen = static_cast<int>(n * (full ? sizeof(SynopsisFileRecord) : sizeof(ShortSynopsisFileRecord)));
    return 1;
}
