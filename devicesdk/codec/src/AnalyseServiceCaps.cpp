/*
 * Translates device replies about services, event handling and analysis capabilities into fixed C
 * records, and packs the video channel type back to JSON. Each parser checks the pointers and
 * buffer size, reads the reply under a Result rule, fills a local value or heap record, and copies
 * it out at the end with its size in retLen. They return 1 on success and 0 on failure. They
 * differ in what a missing member means and in whether the caller's buffer is zeroed first.
 */
#include "codec/AnalyseServiceCaps.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "ReplyFields.h"

using DuzADE::Json::Value;
using namespace replyfields;
using codecframe::Result;

namespace {

// A word's position is the number exchanged with the caller, so 2 packs as "Both". Reordering the
// table changes the meaning of stored values.
const char* const kChannelTypes[] = {"Digital", "Anolog", "Both"};
const char* const kAnalyseModes[] = {"RealStream", "RecordFileStream", "PicFileStream"};

// One int from the reply: the buffer zeroed first, 4 bytes reported.
template <class Read>
int parseInt(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Result rule, Read read)
{
    if (!json || !out || outSize < sizeof(int)) return 0;
    memset(out, 0, outSize);
    Value root;
    // The buffer is already zeroed here, so a refused reply leaves zeros and retLen untouched.
    if (!codecframe::readReply(json, root, rule)) return 0;
    const int value = read(root);
    memcpy(out, &value, sizeof value);
    if (retLen) *retLen = sizeof value;
    return 1;
}

} // namespace

int Dev_Service_List_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_DEV_SERVICE_LIST_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, Result::CheckedWhenPresent)) return 0;
    const Value& services = root["params"]["service"];
    // Without a list the caller's buffer stays exactly as it was.
    if (!given(services)) return 1;
    // The record is built aside and copied only when complete, so a failed allocation leaves the
    // caller's buffer alone. The parentheses zero it, which leaves unused text slots empty.
    std::unique_ptr<CFG_DEV_SERVICE_LIST_INFO> work(new (std::nothrow) CFG_DEV_SERVICE_LIST_INFO());
    if (!work) return 0;
    // A list longer than 128 is cut to the record's slots; a value that is present but no array
    // gives a count of 0 and still overwrites the caller's record.
    const int n = services.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(services.size(), 128)) : 0;
    for (int i = 0; i < n; ++i) {
        const Value& service = services.subscript(i);
        if (!given(service)) continue;
        ++work->nServiceNum;
        storeText(CheckedJson::StringOrBoolText(service), work->szService[i], sizeof work->szService[i]);
    }
    memcpy(out, work.get(), sizeof *work);
    if (retLen) *retLen = sizeof *work;
    return 1;
}

int EventHandler_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_EVENTHANDLER_CAPS_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, Result::CheckedWhenPresent)) return 0;
    const Value& caps = root["params"]["caps"];
    const char* const members[] = {"TimeSectionEnable", "RecordEnable", "AlarmOutEnable", "PtzLinkEnable",
                                   "SnapshotEnable",    "MailEnable",   "BeepEnable",     "DejitterEnable",
                                   "TipEnable",         "MonitorTourEnable"};
    CFG_EVENTHANDLER_CAPS_INFO info{};
    // The ten flags are filled by walking on from the first one, so the order of the names above
    // must match the order of the fields in the structure.
    int* fields = &info.bTimeSectionEnable;
    for (int i = 0; i < 10; ++i) fields[i] = jsonread::truthy(caps[members[i]]) ? 1 : 0;
    memcpy(out, &info, sizeof info);
    if (retLen) *retLen = sizeof info;
    return 1;
}

int AudioAnalyse_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_AUDIOANALYSE_CAPS_INFO)) return 0;
    std::unique_ptr<CFG_AUDIOANALYSE_CAPS_INFO> work(new (std::nothrow) CFG_AUDIOANALYSE_CAPS_INFO());
    if (!work) return 0;
    // Zeroing comes after the allocation, so running out of memory leaves the buffer as it was,
    // while a refused reply or missing caps leaves it zeroed.
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, Result::CheckedWhenPresent)) return 0;
    const Value& caps = root["params"]["caps"];
    // Missing caps is a failure here, whereas the event handler parser reads the same case as
    // flags.
    if (!given(caps)) return 0;
    const Value& rules = caps["SupportedRules"];
    if (rules.isObject()) {
        // Names in ascending byte order, as the JSON library keeps them.
        const std::vector<std::string> names = rules.getMemberNames();
        // With more than 128 rules, the names late in byte order are the ones dropped.
        work->nSupportedRulesNum = static_cast<int>(std::min<size_t>(names.size(), 128));
        for (int i = 0; i < work->nSupportedRulesNum; ++i) {
            char name[260] = {};
            storeText(names[i], name, sizeof name);
            work->dwSupportedRules[i] = AlarmTypeToInt(name);
        }
    }
    memcpy(out, work.get(), sizeof *work);
    if (retLen) *retLen = sizeof *work;
    return 1;
}

int VideoAnalyse_Whole_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseInt(json, out, outSize, retLen, Result::Required, [](const Value& root) {
        return wordIgnoringCase(kChannelTypes, codecframe::table(root)["VideoChannelType"]);
    });
}

int VideoAnalyse_Whole_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(int)) return 0;
    int type = 0;
    memcpy(&type, in, sizeof type);
    memset(out, 0, outSize);
    Value root;
    // A number outside 0 to 2 leaves the member out rather than failing, so 3 packs a root without
    // "VideoChannelType".
    if (type >= 0 && type < 3) root["VideoChannelType"] = kChannelTypes[type];
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Analyse_Mode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseInt(json, out, outSize, retLen, Result::CheckedWhenPresent, [](const Value& root) {
        return wordIgnoringCase(kAnalyseModes, root["params"]["caps"]["AnalyseMode"]);
    });
}
