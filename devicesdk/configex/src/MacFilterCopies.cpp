// Size-tolerant copies of the MAC-filter structures: each side's size
// members say how far its own version reaches, and a member is copied only
// when both versions hold it whole.
#include <cstdio>
#include <cstring>

#include "configex/NewConfigTextStructures.h"
#include "RecordWords.h"

namespace {

using cfgexwords::word;

void copyWord(const unsigned char* from, unsigned char* to) { memcpy(to, from, sizeof(uint32_t)); }

bool bothHold(uint32_t a, uint32_t b, size_t end) { return a >= end && b >= end; }

using cfgexwords::copyText;

const size_t kMacList = offsetof(MACFILTER_INFO, szMac) + sizeof(MACFILTER_INFO::szMac);

// One list of 512 pairs at `from` and `to`, each side's elements as long as
// its list's element size, which decides how much of each element is there.
void convertPairs(const unsigned char* from, uint32_t fromEach, unsigned char* to, uint32_t toEach)
{
    for (size_t i = 0; i < 512; ++i) {
        const auto* source = reinterpret_cast<const MACIP_INFO*>(from + i * fromEach);
        auto* target = reinterpret_cast<MACIP_INFO*>(to + i * toEach);
        if (bothHold(fromEach, toEach, offsetof(MACIP_INFO, szIp)))
            copyText(source->szMac, target->szMac, sizeof target->szMac);
        if (bothHold(fromEach, toEach, sizeof(MACIP_INFO))) copyText(source->szIp, target->szIp, sizeof target->szIp);
    }
}

} // namespace

void InterfaceParamConvert(const MACFILTER_INFO* from, MACFILTER_INFO* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (bothHold(from->dwSize, to->dwSize, offsetof(MACFILTER_INFO, szMac))) to->dwMacNum = from->dwMacNum;
    if (!bothHold(from->dwSize, to->dwSize, kMacList)) return;
    for (size_t i = 0; i < 512; ++i) copyText(from->szMac[i], to->szMac[i], sizeof to->szMac[i]);
}

void InterfaceParamConvert(const QXDEV_MACFILTER_CFG* from, QXDEV_MACFILTER_CFG* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    const size_t first = offsetof(QXDEV_MACFILTER_CFG, stuBannedMac);
    if (!bothHold(from->dwSize, to->dwSize, first)) return;
    to->dwEnable = from->dwEnable;
    to->dwType = from->dwType;
    const auto* source = reinterpret_cast<const unsigned char*>(from);
    auto* target = reinterpret_cast<unsigned char*>(to);
    // Where the second list starts in one structure: after a first list it
    // holds whole, else where the first would be.
    auto secondAt = [&](const unsigned char* base, uint32_t size, bool& firstWhole) {
        const uint32_t listSize = size >= first + 4 ? word(base + first) : 0;
        firstWhole = listSize != 0 && size >= first + listSize;
        return firstWhole ? first + listSize : first;
    };
    bool fromWhole = false, toWhole = false;
    const size_t fromSecond = secondAt(source, from->dwSize, fromWhole);
    const size_t toSecond = secondAt(target, to->dwSize, toWhole);
    if (fromWhole && toWhole)
        InterfaceParamConvert(reinterpret_cast<const MACFILTER_INFO*>(source + first),
                              reinterpret_cast<MACFILTER_INFO*>(target + first));
    auto secondWhole = [](const unsigned char* base, uint32_t size, size_t at) {
        return size >= at + 4 && word(base + at) != 0 && size >= at + word(base + at);
    };
    if (secondWhole(source, from->dwSize, fromSecond) && secondWhole(target, to->dwSize, toSecond))
        InterfaceParamConvert(reinterpret_cast<const MACFILTER_INFO*>(source + fromSecond),
                              reinterpret_cast<MACFILTER_INFO*>(target + toSecond));
}

void InterfaceParamConvert(const MACIP_INFO* from, MACIP_INFO* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (bothHold(from->dwSize, to->dwSize, offsetof(MACIP_INFO, szIp)))
        copyText(from->szMac, to->szMac, sizeof to->szMac);
    if (bothHold(from->dwSize, to->dwSize, sizeof(MACIP_INFO))) copyText(from->szIp, to->szIp, sizeof to->szIp);
}

void InterfaceParamConvert(const QXDEV_MACIPFILTER_CFG* from, QXDEV_MACIPFILTER_CFG* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    const size_t first = offsetof(QXDEV_MACIPFILTER_CFG, stuBannedMacIp);
    if (!bothHold(from->dwSize, to->dwSize, first)) return;
    to->dwEnable = from->dwEnable;
    to->dwType = from->dwType;
    to->dwBannedMacIpNum = from->dwBannedMacIpNum;
    const auto* source = reinterpret_cast<const unsigned char*>(from);
    auto* target = reinterpret_cast<unsigned char*>(to);
    // A list at `at` whose first element's size says how long every element is.
    auto each = [](const unsigned char* base, uint32_t size, size_t at) {
        return size >= at + 4 ? word(base + at) : 0u;
    };
    const uint32_t fromEach = each(source, from->dwSize, first), toEach = each(target, to->dwSize, first);
    if (fromEach == 0 || toEach == 0) return;
    if (from->dwSize >= first + 512ull * fromEach && to->dwSize >= first + 512ull * toEach)
        convertPairs(source + first, fromEach, target + first, toEach);
    const size_t fromCount = first + 512ull * fromEach, toCount = first + 512ull * toEach;
    if (from->dwSize < fromCount + 4 || to->dwSize < toCount + 4) return;
    copyWord(source + fromCount, target + toCount);
    const uint32_t fromEach2 = each(source, from->dwSize, fromCount + 4), toEach2 = each(target, to->dwSize, toCount + 4);
    if (fromEach2 == 0 || toEach2 == 0) return;
    if (from->dwSize >= fromCount + 4 + 512ull * fromEach2 && to->dwSize >= toCount + 4 + 512ull * toEach2)
        convertPairs(source + fromCount + 4, fromEach2, target + toCount + 4, toEach2);
}
