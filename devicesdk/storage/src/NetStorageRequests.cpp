#include "storage/NetStorageRequests.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

namespace {

// Row 0 answers any text outside the table; the device's own spelling of
// "StreamNotExsit" is kept.
const char* const kStorageStates[] = {"", "Success", "DiskIOError", "DiskNotReady", "DiskFault", "StreamNotExsit",
                               "MountDiskError"};

} // namespace

void CReqNetStorageInstance::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    IREQ::SetRequestInfo(param);
    m_strName = name ? name : "";
}

bool CReqNetStorageInstance::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_strName.empty()) return false;
    SetJsonString(root["params"]["name"], m_strName.c_str(), true);
    return true;
}

bool CReqNetStorageGetWriteInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_out = tagNET_OUT_STORAGE_GET_WRITE_INFO{};
    m_out.dwSize = sizeof m_out;
    return CReqNetStorageNotifyWriteInfo::ParseBlockInfo(root["params"]["info"], m_out.stuBlocks, kMaxStorageBlocks,
                                                         m_out.nBlockCount);
}

bool CReqNetStorageProc::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

int CReqNetStorageNotifyWriteInfo::WriteState(const std::string& status)
{
    const int row = nametable::find(kStorageStates, status);
    return row < 0 ? 0 : row;
}

bool CReqNetStorageNotifyWriteInfo::ParseBlockInfo(const DuzADE::Json::Value& info, tagNET_STORAGE_BLOCK* blocks,
                                                   int max, int& count)
{
    count = 0;
    if (!blocks || !info.isArray()) return false;
    count = std::max(0, std::min(max, static_cast<int>(info.size())));
    for (int i = 0; i < count; ++i) {
        tagNET_STORAGE_BLOCK& block = blocks[i];
        block = tagNET_STORAGE_BLOCK{};
        block.dwSize = sizeof block;
        const DuzADE::Json::Value& element = info[i];
        if (element.isNull()) continue;
        block.nID = CheckedJson::UIntOr(element["ID"]);
        block.nStreamID = CheckedJson::UIntOr(element["StreamID"]);
        block.nRecycleTimestamp = CheckedJson::UIntOr(element["RecycleTimestamp"]);
        block.nBeginTimestamp = CheckedJson::UIntOr(element["BeginTimestamp"]);
        block.nEndTimestamp = CheckedJson::UIntOr(element["EndTimestamp"]);
        block.nLockCount = CheckedJson::UIntOr(element["LockCount"]);
        GetJsonString(element["DiskUUID"], block.szDiskUUID, sizeof block.szDiskUUID, true);
    }
    return true;
}

bool CReqNetStorageNotifyWriteInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (CheckedJson::StringOrBoolText(root["method"]) != m_strMethod) return false;
    m_info = tagNET_STORAGE_WRITE_INFO{};
    m_info.dwSize = sizeof m_info;
    const DuzADE::Json::Value& params = root["params"];
    m_info.emWriteState = WriteState(CheckedJson::StringOrBoolText(params["status"]));
    return ParseBlockInfo(params["info"], m_info.stuBlocks, kMaxStorageBlocks, m_info.nBlockCount);
}
