// The version-tolerant copies of collections and their schedules. Members
// after an embedded array of versioned elements move with the elements'
// size on each side.
#include <vector>

#include "NestedCopy.h"
#include "display/MonitorWallCollection.h"
#include "display/MonitorWallScene.h"

namespace {

#define MEMBER(type, member, text) VERSIONED_MEMBER(type, member, text)

const VersionedMember kWindowCollectionMembers[] = {
    MEMBER(tagQX_WINDOW_COLLECTION, nWindowID, false),     MEMBER(tagQX_WINDOW_COLLECTION, bEnable, false),
    MEMBER(tagQX_WINDOW_COLLECTION, stuRect, false),       MEMBER(tagQX_WINDOW_COLLECTION, bDirectable, false),
    MEMBER(tagQX_WINDOW_COLLECTION, nZorder, false),       MEMBER(tagQX_WINDOW_COLLECTION, bSrcEnable, false),
    MEMBER(tagQX_WINDOW_COLLECTION, szDevice, true),       MEMBER(tagQX_WINDOW_COLLECTION, nVideoChannel, false),
    MEMBER(tagQX_WINDOW_COLLECTION, nVideoStream, false),  MEMBER(tagQX_WINDOW_COLLECTION, nAudioChannel, false),
    MEMBER(tagQX_WINDOW_COLLECTION, nAudioStream, false),  MEMBER(tagQX_WINDOW_COLLECTION, nUniqueChannel, false),
};
const VersionedMember kBlockCollectionHead[] = {MEMBER(tagQX_BLOCK_COLLECTION, emSplitMode, false)};
const VersionedMember kBlockCollectionTail[] = {
    MEMBER(tagQX_BLOCK_COLLECTION, nWindowCount, false),
    MEMBER(tagQX_BLOCK_COLLECTION, szName, true),
    MEMBER(tagQX_BLOCK_COLLECTION, nScreen, false),
    MEMBER(tagQX_BLOCK_COLLECTION, szCompositeID, true),
};
const VersionedMember kBlockCollectionExtra[] = {
    MEMBER(tagQX_BLOCK_COLLECTION, pstuWindowsEx, false),
    MEMBER(tagQX_BLOCK_COLLECTION, nWindowExCapacity, false),
    MEMBER(tagQX_BLOCK_COLLECTION, nWindowExCount, false),
};
const VersionedMember kCollectionHead[] = {MEMBER(tagQX_MONITORWALL_COLLECTION, szName, true)};
const VersionedMember kCollectionTail[] = {
    MEMBER(tagQX_MONITORWALL_COLLECTION, nBlockCount, false),
    MEMBER(tagQX_MONITORWALL_COLLECTION, szControlID, true),
};
const VersionedMember kGetCollectionsIn[] = {MEMBER(tagQX_IN_WM_GET_COLLECTIONS, nMonitorWallID, false)};
const VersionedMember kGetCollectionsOut[] = {
    MEMBER(tagQX_OUT_WM_GET_COLLECTIONS, pstuCollections, false),
    MEMBER(tagQX_OUT_WM_GET_COLLECTIONS, nCollectionCapacity, false),
    MEMBER(tagQX_OUT_WM_GET_COLLECTIONS, nCollectionCount, false),
};
const VersionedMember kWallLoadIn[] = {MEMBER(tagQX_IN_WM_LOAD_COLLECTION, nMonitorWallID, false),
                                   MEMBER(tagQX_IN_WM_LOAD_COLLECTION, pszName, false)};
const VersionedMember kWallSaveIn[] = {MEMBER(tagQX_IN_WM_SAVE_COLLECTION, nMonitorWallID, false),
                                   MEMBER(tagQX_IN_WM_SAVE_COLLECTION, pszName, false),
                                   MEMBER(tagQX_IN_WM_SAVE_COLLECTION, pszControlID, false)};
const VersionedMember kWallRenameIn[] = {MEMBER(tagQX_IN_WM_RENAME_COLLECTION, nMonitorWallID, false),
                                     MEMBER(tagQX_IN_WM_RENAME_COLLECTION, pszOldName, false),
                                     MEMBER(tagQX_IN_WM_RENAME_COLLECTION, pszNewName, false)};
const VersionedMember kScheduleMembers[] = {
    MEMBER(tagMONITORWALL_COLLECTION_SCHEDULE, szName, true),
    MEMBER(tagMONITORWALL_COLLECTION_SCHEDULE, stuSchedule, false),
};
const VersionedMember kSetScheduleHead[] = {MEMBER(tagNET_IN_MONITORWALL_SET_COLL_SCHD, nScheduleCount, false)};
const VersionedMember kSetScheduleTail[] = {MEMBER(tagNET_IN_MONITORWALL_SET_COLL_SCHD, nMonitorWallID, false)};
const VersionedMember kGetScheduleOutHead[] = {MEMBER(tagNET_OUT_MONITORWALL_GET_COLL_SCHD, nScheduleCount, false)};
#undef MEMBER

// The get input: its flag, its count, 64 names of 63 characters each and
// the wall number.
std::vector<VersionedMember> getScheduleInMembers()
{
    using In = tagNET_IN_MONITORWALL_GET_COLL_SCHD;
    std::vector<VersionedMember> members = {VERSIONED_MEMBER(In, bAll, false), VERSIONED_MEMBER(In, nNameCount, false)};
    for (size_t i = 0; i < kCollectionSchedules; ++i) members.push_back({offsetof(In, szNames) + i * 64, 64, true});
    members.push_back(VERSIONED_MEMBER(In, nMonitorWallID, false));
    return members;
}

// An embedded array of `count` versioned elements, copied whole when both
// first elements are sized and both records hold every element at that
// stride; how far the members after it move on each side.
template <class Outer, class Element>
void copyEmbedded(const Outer* from, Outer* to, size_t offset, int count, void (*convert)(const Element*, Element*),
                  ptrdiff_t& fromShift, ptrdiff_t& toShift)
{
    const auto* fromFirst = reinterpret_cast<const Element*>(reinterpret_cast<const char*>(from) + offset);
    auto* toFirst = reinterpret_cast<Element*>(reinterpret_cast<char*>(to) + offset);
    const uint32_t fromStride = from->dwSize >= offset + 4 ? fromFirst->dwSize : 0;
    const uint32_t toStride = to->dwSize >= offset + 4 ? toFirst->dwSize : 0;
    fromShift = display::arrayShift(fromStride, sizeof(Element), count);
    toShift = display::arrayShift(toStride, sizeof(Element), count);
    if (fromStride < 4 || toStride < 4) return;
    if (from->dwSize < offset + static_cast<size_t>(count) * fromStride ||
        to->dwSize < offset + static_cast<size_t>(count) * toStride)
        return;
    for (int i = 0; i < count; ++i) convert(display::strided(fromFirst, i), display::strided(toFirst, i));
}

// The block copy up to the extra windows.
void blockFields(const tagQX_BLOCK_COLLECTION* from, tagQX_BLOCK_COLLECTION* to, ptrdiff_t& fromShift,
                 ptrdiff_t& toShift)
{
    display::members(from, to, kBlockCollectionHead);
    copyEmbedded<tagQX_BLOCK_COLLECTION, tagQX_WINDOW_COLLECTION>(
        from, to, offsetof(tagQX_BLOCK_COLLECTION, stuWindows), kCollectionWindows,
        &CReqMonitorWallGetCollection::InterfaceParamConvert, fromShift, toShift);
    display::members(from, to, kBlockCollectionTail, fromShift, toShift);
}

// The extra-window members of a block at their shifted places.
struct ExtraWindows {
    tagQX_WINDOW_COLLECTION* pstuWindowsEx;
    int nWindowExCapacity;
    int nWindowExCount;
};
bool extraAt(const tagQX_BLOCK_COLLECTION* block, ptrdiff_t shift, ExtraWindows& extra)
{
    const size_t at = static_cast<size_t>(static_cast<ptrdiff_t>(offsetof(tagQX_BLOCK_COLLECTION, pstuWindowsEx)) + shift);
    if (block->dwSize < at + sizeof extra) return false;
    memcpy(&extra, reinterpret_cast<const char*>(block) + at, sizeof extra);
    return true;
}

template <class T>
void schedules(const T* from, T* to, ptrdiff_t& fromShift, ptrdiff_t& toShift)
{
    copyEmbedded<T, tagMONITORWALL_COLLECTION_SCHEDULE>(from, to, offsetof(T, stuSchedules), kCollectionSchedules,
                                                        &CReqMonitorWallCollectionSetSchedule::InterfaceParamConvert,
                                                        fromShift, toShift);
}

} // namespace

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_WINDOW_COLLECTION* from, tagQX_WINDOW_COLLECTION* to)
{
    copyVersioned(from, to, kWindowCollectionMembers);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_BLOCK_COLLECTION* from, tagQX_BLOCK_COLLECTION* to)
{
    if (!display::usable(from, to)) return;
    ptrdiff_t fromShift = 0, toShift = 0;
    blockFields(from, to, fromShift, toShift);
    ExtraWindows source{}, destination{};
    if (!extraAt(from, fromShift, source) || !extraAt(to, toShift, destination)) return;
    destination.nWindowExCount = display::copyElements(source.pstuWindowsEx, source.nWindowExCount,
                                                       destination.pstuWindowsEx, destination.nWindowExCapacity,
                                                       &InterfaceParamConvert);
    const size_t at = static_cast<size_t>(static_cast<ptrdiff_t>(offsetof(tagQX_BLOCK_COLLECTION, nWindowExCount)) + toShift);
    memcpy(reinterpret_cast<char*>(to) + at, &destination.nWindowExCount, sizeof destination.nWindowExCount);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert2(const tagQX_BLOCK_COLLECTION* from, tagQX_BLOCK_COLLECTION* to)
{
    if (!display::usable(from, to)) return;
    ptrdiff_t fromShift = 0, toShift = 0;
    blockFields(from, to, fromShift, toShift);
    display::members(from, to, kBlockCollectionExtra, fromShift, toShift);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_MONITORWALL_COLLECTION* from,
                                                         tagQX_MONITORWALL_COLLECTION* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kCollectionHead);
    ptrdiff_t fromShift = 0, toShift = 0;
    copyEmbedded<tagQX_MONITORWALL_COLLECTION, tagQX_BLOCK_COLLECTION>(
        from, to, offsetof(tagQX_MONITORWALL_COLLECTION, stuBlocks), kCollectionBlocks, &InterfaceParamConvert,
        fromShift, toShift);
    display::members(from, to, kCollectionTail, fromShift, toShift);
    const ptrdiff_t wall = static_cast<ptrdiff_t>(offsetof(tagQX_MONITORWALL_COLLECTION, stuMonitorWall));
    size_t fromEnd = 0, toEnd = 0;
    display::copyNestedAt<tagQX_MONITORWALL>(from, from->dwSize, static_cast<size_t>(wall + fromShift), to, to->dwSize,
                                             static_cast<size_t>(wall + toShift),
                                             &CReqMonitorWallGetScene::InterfaceParamConvert, fromEnd, toEnd);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_IN_WM_GET_COLLECTIONS* from,
                                                         tagQX_IN_WM_GET_COLLECTIONS* to)
{
    copyVersioned(from, to, kGetCollectionsIn);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_OUT_WM_GET_COLLECTIONS* from,
                                                         tagQX_OUT_WM_GET_COLLECTIONS* to)
{
    copyVersioned(from, to, kGetCollectionsOut);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_IN_WM_LOAD_COLLECTION* from,
                                                         tagQX_IN_WM_LOAD_COLLECTION* to)
{
    copyVersioned(from, to, kWallLoadIn);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_IN_WM_SAVE_COLLECTION* from,
                                                         tagQX_IN_WM_SAVE_COLLECTION* to)
{
    copyVersioned(from, to, kWallSaveIn);
}

void CReqMonitorWallGetCollection::InterfaceParamConvert(const tagQX_IN_WM_RENAME_COLLECTION* from,
                                                         tagQX_IN_WM_RENAME_COLLECTION* to)
{
    copyVersioned(from, to, kWallRenameIn);
}

void CReqMonitorWallCollectionSetSchedule::InterfaceParamConvert(const tagMONITORWALL_COLLECTION_SCHEDULE* from,
                                                                 tagMONITORWALL_COLLECTION_SCHEDULE* to)
{
    copyVersioned(from, to, kScheduleMembers);
}

void CReqMonitorWallCollectionSetSchedule::InterfaceParamConvert(const tagNET_IN_MONITORWALL_SET_COLL_SCHD* from,
                                                                 tagNET_IN_MONITORWALL_SET_COLL_SCHD* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kSetScheduleHead);
    ptrdiff_t fromShift = 0, toShift = 0;
    schedules(from, to, fromShift, toShift);
    display::members(from, to, kSetScheduleTail, fromShift, toShift);
}

void CReqMonitorWallCollectionGetSchedule::InterfaceParamConvert(const tagNET_IN_MONITORWALL_GET_COLL_SCHD* from,
                                                                 tagNET_IN_MONITORWALL_GET_COLL_SCHD* to)
{
    if (!display::usable(from, to)) return;
    static const std::vector<VersionedMember> table = getScheduleInMembers();
    copyVersionedMembers(from, from->dwSize, to, to->dwSize, table.data(), table.size());
}

void CReqMonitorWallCollectionGetSchedule::InterfaceParamConvert(const tagNET_OUT_MONITORWALL_GET_COLL_SCHD* from,
                                                                 tagNET_OUT_MONITORWALL_GET_COLL_SCHD* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kGetScheduleOutHead);
    ptrdiff_t fromShift = 0, toShift = 0;
    schedules(from, to, fromShift, toShift);
}
