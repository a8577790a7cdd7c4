// The rule buffer behind "VideoAnalyseRule", "AudioAnalyseRule" and
// "IVSFramRule": a rule array becomes records of a 528-byte header and the
// rule structure of its type, and back.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "AnalyseRuleTable.h"
#include "RuleCommon.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

namespace {

using Value = DuzADE::Json::Value;

constexpr int kMaxRules = 32;
constexpr int kHeader = static_cast<int>(sizeof(tagCFG_RULE_INFO));

int ruleCount(const Value& rules)
{
    const int size = rules.isArray() ? static_cast<int>(rules.size()) : 0;
    return size < kMaxRules ? size : kMaxRules;
}

// The code and structure size of a rule's "Type" (at most its first 127
// characters); size 0 for a type without a rule structure.
unsigned int typeCode(const Value& type, unsigned int& size)
{
    const std::string text = CheckedJson::StringOrBoolText(type).substr(0, 127);
    const unsigned int code = AlarmTypeToInt(text.c_str());
    size = GetAlarmTypeSize(code);
    return code;
}

// Works on a copy of the caller's descriptor, handed back only on success.
int parseRules(const Value& rules, void* out, unsigned int* retLen)
{
    tagCFG_ANALYSERULES_INFO work;
    memcpy(&work, out, sizeof work);
    work.nRuleCount = 0;
    const int ok = ParseRuleInfo(rules, work);
    if (ok) {
        if (retLen) *retLen = sizeof(tagCFG_ANALYSERULES_INFO);
        memcpy(out, &work, sizeof work);
    }
    return ok;
}

bool acceptsDescriptor(const char* text, const void* out, unsigned int outSize)
{
    return text && out && outSize >= sizeof(tagCFG_ANALYSERULES_INFO);
}

} // namespace

int ParseRuleInfo(const Value& rules, tagCFG_ANALYSERULES_INFO& info)
{
    const int n = ruleCount(rules);
    info.nRuleCount = n;
    tagCFG_RULE_COMM_INFO comm[kMaxRules];
    unsigned int codes[kMaxRules];
    memset(comm, 0, sizeof comm);
    memset(codes, 0, sizeof codes);
    unsigned long total = 0;
    for (int j = 0; j < n; ++j) {
        const Value& rule = rules.subscript(j);
        const Value& type = CheckedJson::Member(rule, "Type");
        if (type.isNull()) continue;
        unsigned int size = 0;
        codes[j] = typeCode(type, size);
        if (size == 0) return 0;
        const Value& id = CheckedJson::Member(rule, "Id");
        if (!id.isNull()) comm[j].bRuleId = static_cast<unsigned char>(CheckedJson::WholeOr<int64_t>(id, 0));
        const Value& sceneClass = CheckedJson::Member(rule, "Class");
        if (sceneClass.isNull()) {
            RULE_LOG("This class type is not exist!");
        } else {
            comm[j].emClassType = SceneClassIndex(CheckedJson::StringOrBoolText(sceneClass).c_str());
            if (comm[j].emClassType == 0) RULE_LOG("This calss type is unknown!");
        }
        total += size;
    }
    const unsigned long needed = static_cast<unsigned long>(n) * kHeader + total;
    if (!info.pRuleBuf || info.nRuleLen < 0 || static_cast<unsigned long>(info.nRuleLen) < needed) return 0;
    memset(info.pRuleBuf, 0, static_cast<size_t>(info.nRuleLen));
    int position = 0;
    for (int j = 0; j < n; ++j) {
        const int length = ParsePerRuleInfo(rules.subscript(j), codes[j], position, comm[j], info);
        if (length <= 0) return 0;
        position += length;
    }
    return 1;
}

int GetRuleBufSize(const Value& rules)
{
    const int n = ruleCount(rules);
    long sum = 0;
    for (int j = 0; j < n; ++j) {
        const Value& type = CheckedJson::Member(rules.subscript(j), "Type");
        if (type.isNull()) continue;
        unsigned int size = 0;
        typeCode(type, size);
        if (size == 0) return 0;
        sum += size;
    }
    return static_cast<int>(static_cast<long>(n) * kHeader + sum);
}

int ParsePerRuleInfo(const Value& rule, unsigned int code, int position, const tagCFG_RULE_COMM_INFO& comm,
                     tagCFG_ANALYSERULES_INFO& info)
{
    const AnalyseRuleRow* row = ruletable::find(code);
    if (!row) {
        RULE_LOG("Unknown rules type");
        return 0;
    }
    // A rule type whose codec is not built has no record writer.
    if (!row->write || !info.pRuleBuf || position < 0 || position > info.nRuleLen) return 0;
    return row->write(static_cast<int>(code), comm, rule, info.pRuleBuf + position, info.nRuleLen - position);
}

int ParseAnalyseRuleDetail(unsigned int code, const Value& rule, void* ruleStructure)
{
    const AnalyseRuleRow* row = ruletable::find(code);
    if (!row || !row->parse) return 0;
    std::unique_ptr<tagCFG_RULE_GENERAL_INFO> general(new (std::nothrow) tagCFG_RULE_GENERAL_INFO);
    if (!general) return 0;
    ParseAnalyseRuleGeneral(rule, *general);
    return row->parse(CheckedJson::Member(rule, "Config"), ruleStructure, *general);
}

int PacketAnalyseRuleDetail(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                            void* ruleStructure, unsigned int withHandler)
{
    const AnalyseRuleRow* row = ruletable::find(code);
    if (!row || !row->pack) return 0;
    return row->pack(code, comm, ruleObject, ruleStructure, withHandler);
}

int VideoAnalyse_Rule_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptsDescriptor(text, out, outSize)) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(text, strlen(text), root)) return 0;
    return parseRules(codecframe::table(root), out, retLen);
}

int Fram_Rule_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptsDescriptor(text, out, outSize)) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(text, strlen(text), root)) return 0;
    return parseRules(CheckedJson::Member(root, "VideoAnalyseRule"), out, retLen);
}

int VideoAnalyse_Rule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize < sizeof(tagCFG_ANALYSERULES_INFO) || !in || !out) return 0;
    memset(out, 0, outSize);
    tagCFG_ANALYSERULES_INFO info;
    memcpy(&info, in, sizeof info);
    Value rules(::Json::arrayValue);
    if (info.nRuleCount != 0) {
        if (info.nRuleCount < 0 || !info.pRuleBuf) return 0;
        if (info.nRuleLen <= kHeader) return 0;
        char* const end = info.pRuleBuf + info.nRuleLen;
        long position = 0;
        for (int i = 0;;) {
            char* const record = info.pRuleBuf + position;
            tagCFG_RULE_INFO header;
            memcpy(&header, record, sizeof header);
            const AnalyseRuleRow* row = ruletable::find(header.dwRuleType);
            if (!row || !row->read) return 0;
            const int length = row->read(header.dwRuleType, header.stuRuleCommInfo, rules.subscript(i), record, end);
            if (length <= 0) return 0;
            if (++i == info.nRuleCount) break;
            // The next record needs room for at least its header.
            if (position + length + kHeader >= info.nRuleLen) return 0;
            position += length;
        }
    }
    return codecframe::copyText(rules, out, outSize) ? 1 : 0;
}
