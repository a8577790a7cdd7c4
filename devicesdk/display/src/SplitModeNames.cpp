#include "display/SplitModeNames.h"

#include <climits>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "rpc/LegacyOperationTypes.h"

namespace {

const struct {
    const char* word;
    int base;
} kFamilies[] = {{"Split", 0}, {"PIP", 1000}, {"Free", 2000}, {"CompositeSplit", 3000}};
const int kSplit3 = 10;
const int kSplit3B = 11;

// The number after the family word as atoi reads it, without its overflow.
long long leadingNumber(const char* text)
{
    const long long n = strtoll(text, nullptr, 10);
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : n;
}

bool toText(int mode, std::string& text)
{
    return ConvertSplitModeToString(static_cast<tagCFG_SPLITMODE>(mode), text);
}

bool toMode(const std::string& text, int& mode)
{
    tagCFG_SPLITMODE value{};
    if (!ConvertSplitModeToInt(text.c_str(), value)) return false;
    mode = value;
    return true;
}

const SplitModeNames kNames{&toText, &toMode};

} // namespace

std::string CReqSplitGetMode::ConvertSplitModeToString(tagQX_SPLIT_MODE mode)
{
    if (mode < 0) return std::string();
    const int family = mode >= 3000 ? 3 : mode / 1000;
    const int base = kFamilies[family].base;
    if (mode == base) return kFamilies[family].word;
    if (mode == kSplit3B) return "Split3B";
    if (mode == kSplit3) return "Split3";
    char name[32];
    snprintf(name, sizeof name, "%s%d", kFamilies[family].word, mode - base);
    return name;
}

tagQX_SPLIT_MODE CReqSplitGetMode::ConvertSplitModeToInt(const std::string& name)
{
    for (const auto& family : kFamilies) {
        const size_t length = strlen(family.word);
        if (strncasecmp(name.c_str(), family.word, length) != 0) continue;
        if (strcasecmp(name.c_str(), "Split3") == 0) return static_cast<tagQX_SPLIT_MODE>(kSplit3);
        if (strcasecmp(name.c_str(), "Split3B") == 0) return static_cast<tagQX_SPLIT_MODE>(kSplit3B);
        const long long mode = family.base + leadingNumber(name.c_str() + length);
        return static_cast<tagQX_SPLIT_MODE>(mode > INT_MAX ? INT_MAX : mode < INT_MIN ? INT_MIN : mode);
    }
    return static_cast<tagQX_SPLIT_MODE>(1);
}

bool ConvertSplitModeToString(tagCFG_SPLITMODE mode, std::string& name)
{
    name = CReqSplitGetMode::ConvertSplitModeToString(static_cast<tagQX_SPLIT_MODE>(static_cast<int>(mode)));
    return !name.empty();
}

bool ConvertSplitModeToInt(const char* name, tagCFG_SPLITMODE& mode)
{
    if (!name) return false;
    mode = static_cast<tagCFG_SPLITMODE>(static_cast<int>(CReqSplitGetMode::ConvertSplitModeToInt(name)));
    return true;
}

const SplitModeNames& DisplaySplitModeNames()
{
    return kNames;
}
