// The record writer and reader of one rule structure. A record is built in
// a heap block of its own size: rule structures are far too large for the
// stack.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "AnalyseRuleTable.h"

template <class T>
int RuleParser<T>::ParseRule(int code, const tagCFG_RULE_COMM_INFO& comm, const DuzADE::Json::Value& rule, char* dst,
                             int room)
{
    constexpr int length = static_cast<int>(sizeof(tagCFG_RULE_INFO) + sizeof(T));
    if (!dst || room < length) return 0;
    std::unique_ptr<char[]> block{new (std::nothrow) char[length]};
    if (!block) return 0;
    memset(block.get(), 0, length);
    tagCFG_RULE_INFO header{};
    header.dwRuleType = static_cast<uint32_t>(code);
    header.nRuleStructSize = static_cast<int>(sizeof(T));
    header.stuRuleCommInfo = comm;
    memcpy(block.get(), &header, sizeof header);
    // The record stands whatever the type's parser made of the rule.
    ParseAnalyseRuleDetail(static_cast<unsigned int>(code), rule, block.get() + sizeof(tagCFG_RULE_INFO));
    memcpy(dst, block.get(), length);
    return length;
}

template <class T>
int RulePacketer<T>::PacketRule(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, DuzADE::Json::Value& ruleObject,
                                char* record, char* bufferEnd)
{
    int structSize = 0;
    memcpy(&structSize, record + offsetof(tagCFG_RULE_INFO, nRuleStructSize), sizeof structSize);
    if (structSize < static_cast<int>(sizeof(T))) return 0;
    if (bufferEnd - record < static_cast<long>(sizeof(tagCFG_RULE_INFO)) + structSize) return 0;
    const AnalyseRuleRow* row = ruletable::find(code);
    if (!row || !row->pack) return 0;
    // The caller's buffer need not keep the structure aligned: the packer
    // reads an aligned copy.
    std::unique_ptr<T> copy(new (std::nothrow) T);
    if (!copy) return 0;
    memcpy(copy.get(), record + sizeof(tagCFG_RULE_INFO), sizeof(T));
    if (!row->pack(code, comm, ruleObject, copy.get(), 1)) return 0;
    return static_cast<int>(sizeof(tagCFG_RULE_INFO)) + structSize;
}

// A table row for a rule type whose structure is T.
template <class T>
constexpr AnalyseRuleRow ruleRow(unsigned int code, RuleParseFn parse, RulePacketFn pack)
{
    return {code, parse, pack, &RuleParser<T>::ParseRule, &RulePacketer<T>::PacketRule};
}
