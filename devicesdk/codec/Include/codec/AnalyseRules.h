// The analysis rule codec: "VideoAnalyseRule", "AudioAnalyseRule" and
// "IVSFramRule" texts to and from a rule buffer of records (a 528-byte
// tagCFG_RULE_INFO header, then the rule structure of its type), and the
// inner functions other codecs and callers use on their own JSON.
//
// A caller with its own rule array sizes the buffer with GetRuleBufSize,
// allocates it, sets the descriptor's buffer and length, and then calls
// ParseRuleInfo with the same array.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseRuleTypes.h"
#include "codec/CodecExport.h"

// One rule type's parser: the rule's "Config", the structure to fill and the
// common fields already read from the rule object.
using RuleParseFn = int (*)(const DuzADE::Json::Value& config, void* rule, const tagCFG_RULE_GENERAL_INFO& general);
// One rule type's packer: writes the rule object from its structure; the
// event handler only when `withHandler` is set.
using RulePacketFn = int (*)(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, DuzADE::Json::Value& ruleObject,
                             void* rule, unsigned int withHandler);

extern "C" {
CFGCODEC_API int VideoAnalyse_Rule_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen);
// The rule array is the root's "VideoAnalyseRule", without an envelope.
CFGCODEC_API int Fram_Rule_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen);
// Writes the bare rule array (no envelope).
CFGCODEC_API int VideoAnalyse_Rule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}

// At most 32 rules. The rule count is set at once, also when the parse then
// fails; the buffer is zeroed once the sizes check out.
CFGCODEC_API int ParseRuleInfo(const DuzADE::Json::Value& rules, tagCFG_ANALYSERULES_INFO& info);
// The buffer length ParseRuleInfo needs: 0 for no rules and for a type
// without a rule structure.
CFGCODEC_API int GetRuleBufSize(const DuzADE::Json::Value& rules);
// Writes one record at `position` of the buffer; its length, 0 on failure.
CFGCODEC_API int ParsePerRuleInfo(const DuzADE::Json::Value& rule, unsigned int code, int position,
                                  const tagCFG_RULE_COMM_INFO& comm, tagCFG_ANALYSERULES_INFO& info);
// The common fields, then the type's parser on the rule's "Config".
CFGCODEC_API int ParseAnalyseRuleDetail(unsigned int code, const DuzADE::Json::Value& rule, void* ruleStructure);
// The type's packer; FALSE for a code without one.
CFGCODEC_API int PacketAnalyseRuleDetail(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                         DuzADE::Json::Value& ruleObject, void* ruleStructure,
                                         unsigned int withHandler);

// The record writer and reader of one rule structure.
template <class T>
struct RuleParser {
    // The record's length, 0 without room for header and structure.
    static int ParseRule(int code, const tagCFG_RULE_COMM_INFO& comm, const DuzADE::Json::Value& rule, char* dst,
                         int room);
};
template <class T>
struct RulePacketer {
    // The record's length by its own size field, 0 when the field is below
    // the structure, the record passes `bufferEnd` or the packer fails.
    static int PacketRule(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, DuzADE::Json::Value& ruleObject,
                          char* record, char* bufferEnd);
};

// Common rule fields: "Name", "Enable", "PtzPresetId", "TrackEnable",
// "ObjectTypes" (16 at most), "EventHandler" with its 7 x 10 "TimeSection".
CFGCODEC_API int ParseAnalyseRuleGeneral(const DuzADE::Json::Value& rule, tagCFG_RULE_GENERAL_INFO& general);

// The scene class texts by index; 0 is the empty text, no class.
constexpr int kSceneClassCount = 26;
extern const char* const g_szSceneClassType[kSceneClassCount];
// The index of an exact scene class text, 0 for none.
int SceneClassIndex(const char* text);
