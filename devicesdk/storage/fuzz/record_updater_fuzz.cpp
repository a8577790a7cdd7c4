// Record updater replies and change pushes as a device sends them: the first
// byte is the record type, the rest the text. A get reads the record into a
// caller's record of the type, which an update then writes back; the insert,
// instance, attach and detach requests and the older traffic-list request
// read the same text, the attach one as a push with a subscriber.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "storage/ReqIntelliOperateList.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterAttach.h"

namespace {

// Larger than any record the updater carries.
const size_t kRecordRoom = 64 * 1024;

void onChange(long, long, tagNET_RECORDUPDATER_INFO* info, int length, long)
{
    if (info->dwSize != static_cast<uint32_t>(length) || info->nInsertNum > kMaxRecordChanges ||
        info->nDeleteNum > kMaxRecordChanges || info->nUpdateNum > kMaxRecordChanges)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int length = static_cast<int>(text.size());
    const auto type = static_cast<_EM_NET_RECORD_TYPE>(data[0] % 24);

    std::unique_ptr<unsigned char[]> record(new unsigned char[kRecordRoom]());
    const uint32_t full = static_cast<uint32_t>(kRecordRoom);
    memcpy(record.get(), &full, sizeof full);
    const tagNET_CTRL_RECORDSET_PARAM param{sizeof param, type, record.get(), static_cast<int>(kRecordRoom)};
    CReqRcordUpdaterGet get;
    get.SetRequestInfo({1, 2, 3}, param);
    get.Deserialize(text.c_str(), length);
    CReqRecordUpdaterUpdate update;
    update.SetRequestInfo({1, 2, 3}, param);
    int written = 0;
    delete[] update.Serialize(written);

    tagNET_CTRL_RECORDSET_INSERT_PARAM insertParam;
    memset(&insertParam, 0, sizeof insertParam);
    insertParam.dwSize = sizeof insertParam;
    insertParam.stuCtrlRecordSetInfo = {sizeof insertParam.stuCtrlRecordSetInfo, type, record.get(),
                                        static_cast<int>(kRecordRoom)};
    insertParam.stuCtrlRecordSetResult.dwSize = sizeof insertParam.stuCtrlRecordSetResult;
    CReqRcordUpdaterInsert insert;
    insert.SetRequestInfo({1, 2, 3}, insertParam);
    insert.Deserialize(text.c_str(), length);
    CReqRecordUpdaterInstance instance(type);
    instance.Deserialize(text.c_str(), length);

    CReqRecordUpdaterAttach attach;
    attach.SetRequestInfo({1, 2, 3}, {sizeof(tagNET_IN_RECORDUPDATER_DATA), type, &onChange, 0}, 4, 5);
    attach.Deserialize(text.c_str(), length);
    CReqRecordUpdaterDetach detach;
    detach.SetRequestInfo(1, 2, 3, &onChange);
    detach.Deserialize(text.c_str(), length);

    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD out{sizeof out, 0};
    CReqIntelliOperateList older;
    older.SetOperateInfo(CReqIntelliOperateList::OperationCodeOf(data[0] % 3), nullptr, data[0] & 4 ? &out : nullptr);
    older.Deserialize(text.c_str(), length);
    return 0;
}
