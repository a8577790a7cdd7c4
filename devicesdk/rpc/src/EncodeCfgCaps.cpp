#include "rpc/EncodeCfgCaps.h"

#include <cstring>

#include "rpc/VersionedCopy.h"

#define FIELD(member) VERSIONED_MEMBER(T, member, false)

bool InterfaceParamConvert(const tagNET_IN_ENCODE_CFG_CAPS* source, tagNET_IN_ENCODE_CFG_CAPS* destination)
{
    using T = tagNET_IN_ENCODE_CFG_CAPS;
    static const VersionedMember members[] = {FIELD(nChannel), FIELD(nStreamType), FIELD(pchEncodeJson)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_STREAM_CFG_CAPS* source, tagNET_STREAM_CFG_CAPS* destination)
{
    using T = tagNET_STREAM_CFG_CAPS;
    static const VersionedMember members[] = {
        FIELD(nAudioCompressionTypes), FIELD(nAudioCompressionTypeNum), FIELD(dwEncodeModeMask),
        FIELD(stuResolutionTypes),     FIELD(nResolutionFPSMax),        FIELD(nResolutionTypeNum),
        FIELD(nMaxBitRateOptions),     FIELD(nMinBitRateOptions),       FIELD(bH264ProfileRank),
        FIELD(nH264ProfileRankNum),    FIELD(nCifPFrameMaxSize),        FIELD(nCifPFrameMinSize),
        FIELD(nFPSMax),                FIELD(stuIndividualResolutionTypes), FIELD(bSupportIndividualResolution),
        FIELD(nIndividualResolutionNums)};
    return copyVersionedChecked(source, destination, members);
}

namespace {

// A caller's record laid out with its own format entry size: the three
// arrays one after the other from byte 4, then the three counts.
struct Geometry {
    explicit Geometry(const tagNET_OUT_ENCODE_CFG_CAPS* record)
        : bytes(reinterpret_cast<const char*>(record)), size(record->dwSize)
    {
        const uint32_t first = size >= 8 ? record->stuMainFormatCaps[0].dwSize : 0;
        entry = first ? first : static_cast<uint32_t>(sizeof(tagNET_STREAM_CFG_CAPS));
    }
    uint64_t arrayAt(int index) const { return 4 + uint64_t{entry} * (index == 0 ? 0 : index == 1 ? 3 : 6); }
    uint64_t countsAt() const { return 4 + uint64_t{entry} * 8; }
    uint32_t entrySizeAt(uint64_t offset) const
    {
        uint32_t value = 0;
        if (offset + 4 <= size) memcpy(&value, bytes + offset, 4);
        return value;
    }
    const char* bytes;
    uint32_t size;
    uint32_t entry;
};

void copyFormats(const Geometry& from, char* to, const Geometry& into, int array, uint64_t count)
{
    const uint64_t read = from.arrayAt(array), write = into.arrayAt(array);
    if (!from.entrySizeAt(read) || !into.entrySizeAt(write)) return;
    if (from.size < read + count * from.entry || into.size < write + count * into.entry) return;
    for (uint64_t i = 0; i < count; ++i)
        InterfaceParamConvert(reinterpret_cast<const tagNET_STREAM_CFG_CAPS*>(from.bytes + read + i * from.entry),
                              reinterpret_cast<tagNET_STREAM_CFG_CAPS*>(to + write + i * into.entry));
}

} // namespace

bool InterfaceParamConvert(const tagNET_OUT_ENCODE_CFG_CAPS* source, tagNET_OUT_ENCODE_CFG_CAPS* destination)
{
    if (!source || !destination || !source->dwSize || !destination->dwSize) return false;
    const Geometry from(source), into(destination);
    char* to = reinterpret_cast<char*>(destination);
    copyFormats(from, to, into, 0, 3);
    copyFormats(from, to, into, 1, 3);
    copyFormats(from, to, into, 2, 2);
    for (uint64_t i = 0; i < 3; ++i) {
        const uint64_t read = from.countsAt() + 4 * i, write = into.countsAt() + 4 * i;
        if (read + 4 <= from.size && write + 4 <= into.size) memcpy(to + write, from.bytes + read, 4);
    }
    return true;
}
#undef FIELD
