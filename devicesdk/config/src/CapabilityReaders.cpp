/*
 * Parses the text answers of a device into bit masks, numbers and byte tables, without talking to
 * the device itself. ReadFunctionRecords splits the function list and passes each sub-list to a
 * callback, which may come back to NamedSubFunctions or RecordKinds; the other readers each handle
 * one reply on their own. No state is kept between calls. Several outputs are left alone where the
 * text says nothing, so callers clear or preset them first.
 */
#include "CapabilityReaders.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "FunctionTables.h"
#include "Platform/StringFunctions.h"
#include "Utils/Utils_StrParser.h"
#include "CheckedText.h"

// No terminator is written after the copied bytes, so `value` must be zeroed beforehand if it is
// to be read as a string.
int cfgcaps::GetValueFormNewPacket(const char* text, const char* key, char* value, int size)
{
    if (!text || !key || !value || size <= 0) return -2;
    const char* at = strstr(text, key);
    if (!at) return -1;
    const size_t keyLength = strlen(key);
    // A key that itself begins with a line break counts as starting a line. Only the first match
    // is tested: if the key first appears inside a longer word, the result is -3 even when a
    // proper line follows.
    const bool startsLine = at == text || (at - text >= 2 && at[-2] == '\r' && at[-1] == '\n') ||
                            strncmp(key, "\r\n", 2) == 0;
    if (!startsLine || at[keyLength] != ':') return -3;
    const char* start = at + keyLength + 1;
    const char* end = strstr(start, "\r\n");
    const size_t length = end ? static_cast<size_t>(end - start) : strlen(start);
    // An empty value also returns 0, so callers test for `> 0`. With a size of 256, a value of 255
    // characters is the longest that is copied.
    if (length + 1 > static_cast<size_t>(size)) return 0;
    memcpy(value, start, length);
    return static_cast<int>(length);
}

uint32_t cfgcaps::NamedSubFunctions(int function, const char* list)
{
    char copy[256] = {};
    // Only the first 255 characters of the list count; names beyond them set no bit.
    strncpy(copy, list ? list : "", sizeof copy - 1);
    CStrParse words;
    words.setSpliter(",");
    if (!words.Parse(copy)) return 0;
    uint32_t mask = 0;
    for (size_t w = 0; w < words.Size(); ++w) {
        const std::string& word = words.getWord(static_cast<int>(w));
        if (word.empty()) continue;
        for (int bit = 0; bit < 32; ++bit) {
            const char* name = cfgfunc::SubFunctionName(function, bit);
            if (*name && strcasecmp(name, word.c_str()) == 0) {
                // Names matching bits 0 and 2 give mask 5, whatever their order, case or
                // repetition. Unknown names are skipped.
                mask |= 1u << bit;
                break;
            }
        }
    }
    return mask;
}

bool cfgcaps::ReadFunctionRecords(const char* text, uint32_t* masks, SubMaskReader subMask, void* context)
{
    CStrParse records;
    records.setSpliter("&&");
    if (!records.Parse(text)) return false;
    for (size_t r = 0; r < records.Size(); ++r) {
        CStrParse fields;
        fields.setSpliter(":");
        if (!fields.Parse(records.getWord(static_cast<int>(r)))) break; // an empty record ends the list
        const std::string name = fields.getWord(0);
        // A missing third field reads as the splitter's fallback word, which names no sub-function.
        const std::string list = fields.getWord(2);
        for (int j = 0; j < cfgfunc::kFunctionCount; ++j) {
            if (strcasecmp(cfgfunc::FunctionName(j), name.c_str()) != 0) continue;
            // An empty list leaves the caller's preset in place. When a function is named twice,
            // the later record wins.
            if (!list.empty()) masks[j] = subMask(j, list.c_str(), context);
            break;
        }
    }
    return true;
}

uint32_t cfgcaps::RecordKinds(const char* reply)
{
    static const struct {
        const char* key;
        int bit;
    } kKinds[] = {{"IsGeneralRecord:", 0}, {"IsAlarmRecord:", 1},      {"IsMoveDetectRecord:", 2},
                  {"IsLocalStore:", 3},    {"IsRemoteStore:", 4},      {"IsRedunancyStore:", 5},
                  {"IsLocalurgentStore:", 6}};
    uint32_t mask = 0;
    for (const auto& kind : kKinds) {
        char value[64] = {};
        // The first key not found ends the scan, so a reply without IsAlarmRecord can set bit 0 at
        // most.
        if (!GetProtocolValue(reply, kind.key, "\r\n", value, sizeof value)) break;
        const unsigned char number = CheckedText::CastWhole<unsigned char>(value);
        // The remote store has two forms: 1 sets bit 4 and 2 sets bit 7. General 1 and remote 2,
        // with the other keys present as 0, give 0x81.
        if (kind.bit == 4) {
            if (number == 1) mask |= 1u << 4;
            if (number == 2) mask |= 1u << 7;
        } else if (number) {
            mask |= 1u << kind.bit;
        }
    }
    return mask;
}

bool cfgcaps::ReadPartitionValues(const char* text, int32_t values[4])
{
    CStrParse fields;
    fields.setSpliter("::");
    if (!fields.Parse(text)) return false;
    // The first value is reduced to 0 or 1, the others are kept as read, and missing ones become
    // 0: "1::4::2" gives 1, 4, 2, 0.
    values[0] = fields.getValue(0) == 1 ? 1 : 0;
    for (int i = 1; i < 4; ++i) values[i] = static_cast<size_t>(i) < fields.Size() ? static_cast<int32_t>(fields.getValue(i)) : 0;
    return true;
}

void cfgcaps::ReadResolutions(const char* text, uint8_t entry[64])
{
    static const struct {
        const char* key;
        int offset;
    } kStreams[] = {{"MainResolution:", 0}, {"ExtraResolution_1:", 32}};
    for (const auto& stream : kStreams) {
        const char* from = text;
        char value[64];
        // Each call resumes where the last one stopped, so repeated lines with the same key are
        // all read.
        while ((from = GetProtocolValue(from, stream.key, "\r\n", value, sizeof value)) != nullptr) {
            const char* amp = strchr(value, '&');
            const int index = CheckedText::IntOf(value);
            // "MainResolution:5&7" stores 7 at byte 5; without the "&" the index is its own value,
            // so "ExtraResolution_1:5" stores 5 at byte 37.
            const int number = amp ? CheckedText::IntOf(amp + 1) : index;
            // The range check keeps each stream within its own 32 bytes of the entry.
            if (index >= 0 && index < 32) entry[stream.offset + index] = static_cast<uint8_t>(number);
        }
    }
}
