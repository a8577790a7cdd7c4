#include "codec/StorageDirectories.h"

#include "ConfigText.h"

using DuzADE::Json::Value;
using configtext::present;
using configtext::replyCaps;

namespace {

// The device's own key spells "Backgroud".
struct Directory {
    const char* key;
    char (tagCFG_SPECIAL_DIR_INFO::*field)[260];
};
const Directory kDirectories[] = {
    {"BackgroudImageDirectory", &tagCFG_SPECIAL_DIR_INFO::szBackgroudImageDirectory},
    {"WindowIconDirectory", &tagCFG_SPECIAL_DIR_INFO::szWindowIconDirectory},
    {"EventVoiceDirectory", &tagCFG_SPECIAL_DIR_INFO::szEventVoiceDirectory},
};

} // namespace

int SpecialDirectoryDefineParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_SPECIAL_DIR_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_SPECIAL_DIR_INFO& info = *static_cast<tagCFG_SPECIAL_DIR_INFO*>(out);
    for (const Directory& d : kDirectories) configtext::read(CheckedJson::Member(table, d.key), info.*d.field);
    return configtext::succeed(retLen, sizeof info);
}

int SpecialDirectoryDefinePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_SPECIAL_DIR_INFO)) return 0;
    const tagCFG_SPECIAL_DIR_INFO& info = *static_cast<const tagCFG_SPECIAL_DIR_INFO*>(in);
    Value root;
    for (const Directory& d : kDirectories) setText(root[d.key], info.*d.field);
    return configtext::finish(root, out, outSize);
}

int FileManager_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_CAP_FILEMANAGER)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    if (!present(replyCaps(root), "MaxUploadFileSize")) return 0;
    static_cast<tagCFG_CAP_FILEMANAGER*>(out)->nMaxUploadFileSize =
        CheckedJson::IntOr(CheckedJson::Member(replyCaps(root), "MaxUploadFileSize"));
    return configtext::succeed(retLen, sizeof(tagCFG_CAP_FILEMANAGER));
}

int LogService_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_CAP_LOG)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& c = replyCaps(root);
    tagCFG_CAP_LOG& info = *static_cast<tagCFG_CAP_LOG*>(out);
    const struct {
        const char* key;
        int tagCFG_CAP_LOG::*field;
        bool flag;
    } members[] = {{"MaxSize", &tagCFG_CAP_LOG::nMaxSize, false},
                   {"MaxPageSize", &tagCFG_CAP_LOG::nMaxPageSize, false},
                   {"SupportStartNo", &tagCFG_CAP_LOG::bSupportStartNo, true},
                   {"SupportTypeFilter", &tagCFG_CAP_LOG::bSupportTypeFilter, true},
                   {"SupportTimeFilter", &tagCFG_CAP_LOG::bSupportTimeFilter, true}};
    for (const auto& m : members) {
        if (!present(c, m.key)) continue;
        const Value& v = CheckedJson::Member(c, m.key);
        info.*m.field = m.flag ? (jsonread::truthy(v) ? 1 : 0) : CheckedJson::IntOr(v);
    }
    return configtext::succeed(retLen, sizeof info);
}
