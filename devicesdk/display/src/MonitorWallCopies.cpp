// The version-tolerant copies of walls and scenes: deep in the get direction
// (into the caller's arrays, at most their capacities), shallow in the set
// direction (the caller's arrays passed on).
#include "NestedCopy.h"
#include "display/MonitorWallScene.h"
#include "display/ReqMatrix.h"
#include "rpc/VersionedCopy.h"


namespace {

#define MEMBER(type, member, text) VERSIONED_MEMBER(type, member, text)

const VersionedMember kOutputMembers[] = {
    MEMBER(tagQX_MONITORWALL_OUTPUT, szDeviceID, true),
    MEMBER(tagQX_MONITORWALL_OUTPUT, nChannel, false),
    MEMBER(tagQX_MONITORWALL_OUTPUT, szName, true),
};
// Up to the power schedule; then the outputs.
const VersionedMember kBlockHead[] = {
    MEMBER(tagQX_MONITORWALL_BLOCK, szName, true),        MEMBER(tagQX_MONITORWALL_BLOCK, szCompositeID, true),
    MEMBER(tagQX_MONITORWALL_BLOCK, szControlID, true),   MEMBER(tagQX_MONITORWALL_BLOCK, nColumn, false),
    MEMBER(tagQX_MONITORWALL_BLOCK, nLine, false),        MEMBER(tagQX_MONITORWALL_BLOCK, stuRect, false),
    MEMBER(tagQX_MONITORWALL_BLOCK, stuPowerSchedule, false),
};
const VersionedMember kBlockArray[] = {
    MEMBER(tagQX_MONITORWALL_BLOCK, pstuOutputs, false),
    MEMBER(tagQX_MONITORWALL_BLOCK, nMaxOutputCount, false),
    MEMBER(tagQX_MONITORWALL_BLOCK, nRetOutputCount, false),
};
const VersionedMember kWallHead[] = {
    MEMBER(tagQX_MONITORWALL, szName, true),
    MEMBER(tagQX_MONITORWALL, nGridLine, false),
    MEMBER(tagQX_MONITORWALL, nGridColumn, false),
};
const VersionedMember kWallArray[] = {
    MEMBER(tagQX_MONITORWALL, pstuBlocks, false),
    MEMBER(tagQX_MONITORWALL, nMaxBlockCount, false),
    MEMBER(tagQX_MONITORWALL, nRetBlockCount, false),
};
const VersionedMember kWallTail[] = {
    MEMBER(tagQX_MONITORWALL, bDisable, false),
    MEMBER(tagQX_MONITORWALL, szDesc, true),
};
const VersionedMember kSplitSceneHead[] = {
    MEMBER(tagQX_SPLIT_SCENE, szBlockID, true),
    MEMBER(tagQX_SPLIT_SCENE, szControlID, true),
    MEMBER(tagQX_SPLIT_SCENE, emSplitMode, false),
};
const VersionedMember kSplitSceneArray[] = {
    MEMBER(tagQX_SPLIT_SCENE, pstuWnds, false),
    MEMBER(tagQX_SPLIT_SCENE, nMaxWndCount, false),
    MEMBER(tagQX_SPLIT_SCENE, nRetWndCount, false),
};
const VersionedMember kWindowHead[] = {
    MEMBER(tagQX_SPLIT_WINDOW, bEnable, false),    MEMBER(tagQX_SPLIT_WINDOW, nWindowID, false),
    MEMBER(tagQX_SPLIT_WINDOW, szControlID, true), MEMBER(tagQX_SPLIT_WINDOW, stuRect, false),
    MEMBER(tagQX_SPLIT_WINDOW, bDirectable, false), MEMBER(tagQX_SPLIT_WINDOW, nZOrder, false),
};
const VersionedMember kSourceHead[] = {
    MEMBER(tagQX_SPLIT_WND_SOURCE, bEnable, false),       MEMBER(tagQX_SPLIT_WND_SOURCE, szDeviceID, true),
    MEMBER(tagQX_SPLIT_WND_SOURCE, szControlID, true),    MEMBER(tagQX_SPLIT_WND_SOURCE, nVideoChannel, false),
    MEMBER(tagQX_SPLIT_WND_SOURCE, nVideoStream, false),  MEMBER(tagQX_SPLIT_WND_SOURCE, nAudioChannel, false),
    MEMBER(tagQX_SPLIT_WND_SOURCE, nAudioStream, false),  MEMBER(tagQX_SPLIT_WND_SOURCE, nUniqueChannel, false),
    MEMBER(tagQX_SPLIT_WND_SOURCE, bRemoteDevice, false),
};
const VersionedMember kSceneHead[] = {
    MEMBER(tagQX_MONITORWALL_SCENE, szName, true),
    MEMBER(tagQX_MONITORWALL_SCENE, szControlID, true),
};
const VersionedMember kWallGetSceneIn[] = {MEMBER(tagQX_IN_MONITORWALL_GET_SCENE, nMonitorWallID, false)};
const VersionedMember kWallGetSceneOut[] = {MEMBER(tagQX_OUT_MONITORWALL_GET_SCENE, szName, true)};
const VersionedMember kWallSetSceneIn[] = {MEMBER(tagQX_IN_MONITORWALL_SET_SCENE, nMonitorWallID, false)};
#undef MEMBER


template <class Outer, class Nested>
bool copyNested(const Outer* from, Outer* to, size_t offset, void (*convert)(const Nested*, Nested*),
                size_t& fromEnd, size_t& toEnd)
{
    return display::copyNestedAt<Nested>(from, from->dwSize, offset, to, to->dwSize, offset, convert, fromEnd, toEnd);
}

// The scene's array members after its wall, at each side's place.
struct SceneTail {
    tagQX_SPLIT_SCENE* pstuSplitScenes;
    int nMaxSplitSceneCount;
    int nRetSplitSceneCount;
};
const size_t kSceneWallEnd = offsetof(tagQX_MONITORWALL_SCENE, stuMonitorWall) + sizeof(tagQX_MONITORWALL);
const size_t kSceneTailGap = offsetof(tagQX_MONITORWALL_SCENE, pstuSplitScenes) - kSceneWallEnd;

bool readTail(const tagQX_MONITORWALL_SCENE* scene, size_t wallEnd, SceneTail& tail)
{
    if (wallEnd == SIZE_MAX || scene->dwSize < wallEnd + kSceneTailGap + sizeof tail) return false;
    memcpy(&tail, reinterpret_cast<const char*>(scene) + wallEnd + kSceneTailGap, sizeof tail);
    return true;
}

void writeTail(tagQX_MONITORWALL_SCENE* scene, size_t wallEnd, const SceneTail& tail)
{
    memcpy(reinterpret_cast<char*>(scene) + wallEnd + kSceneTailGap, &tail, sizeof tail);
}

} // namespace

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_MONITORWALL_OUTPUT* from, tagQX_MONITORWALL_OUTPUT* to)
{
    copyVersioned(from, to, kOutputMembers);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_MONITORWALL_BLOCK* from, tagQX_MONITORWALL_BLOCK* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kBlockHead);
    if (!BOTH_REACH(from, to, tagQX_MONITORWALL_BLOCK, nRetOutputCount)) return;
    to->nRetOutputCount = display::copyElements(from->pstuOutputs, from->nRetOutputCount, to->pstuOutputs,
                                             to->nMaxOutputCount, &InterfaceParamConvert);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_MONITORWALL* from, tagQX_MONITORWALL* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kWallHead);
    if (BOTH_REACH(from, to, tagQX_MONITORWALL, nRetBlockCount))
        to->nRetBlockCount = display::copyElements(from->pstuBlocks, from->nRetBlockCount, to->pstuBlocks,
                                                to->nMaxBlockCount, &InterfaceParamConvert);
    display::members(from, to, kWallTail);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_SPLIT_WND_SOURCE* from, tagQX_SPLIT_WND_SOURCE* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kSourceHead);
    size_t fromEnd = 0, toEnd = 0;
    copyNested<tagQX_SPLIT_WND_SOURCE, tagQX_REMOTE_DEVICE>(from, to, offsetof(tagQX_SPLIT_WND_SOURCE, stuRemoteDevice),
                                                            &CReqMatrixGetCameraAll::InterfaceParamConvert, fromEnd,
                                                            toEnd);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_SPLIT_WINDOW* from, tagQX_SPLIT_WINDOW* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kWindowHead);
    size_t fromEnd = 0, toEnd = 0;
    copyNested<tagQX_SPLIT_WINDOW, tagQX_SPLIT_WND_SOURCE>(from, to, offsetof(tagQX_SPLIT_WINDOW, stuSource),
                                                           &InterfaceParamConvert, fromEnd, toEnd);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_SPLIT_SCENE* from, tagQX_SPLIT_SCENE* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kSplitSceneHead);
    if (!BOTH_REACH(from, to, tagQX_SPLIT_SCENE, nRetWndCount)) return;
    to->nRetWndCount = display::copyElements(from->pstuWnds, from->nRetWndCount, to->pstuWnds,
                                             to->nMaxWndCount, &InterfaceParamConvert);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_MONITORWALL_SCENE* from, tagQX_MONITORWALL_SCENE* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kSceneHead);
    size_t fromEnd = 0, toEnd = 0;
    if (!copyNested<tagQX_MONITORWALL_SCENE, tagQX_MONITORWALL>(
            from, to, offsetof(tagQX_MONITORWALL_SCENE, stuMonitorWall), &InterfaceParamConvert, fromEnd, toEnd))
        return;
    SceneTail source{}, destination{};
    if (!readTail(from, fromEnd, source) || !readTail(to, toEnd, destination)) return;
    destination.nRetSplitSceneCount =
        display::copyElements(source.pstuSplitScenes, source.nRetSplitSceneCount, destination.pstuSplitScenes,
                              destination.nMaxSplitSceneCount, &InterfaceParamConvert);
    writeTail(to, toEnd, destination);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_IN_MONITORWALL_GET_SCENE* from,
                                                    tagQX_IN_MONITORWALL_GET_SCENE* to)
{
    copyVersioned(from, to, kWallGetSceneIn);
}

void CReqMonitorWallGetScene::InterfaceParamConvert(const tagQX_OUT_MONITORWALL_GET_SCENE* from,
                                                    tagQX_OUT_MONITORWALL_GET_SCENE* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kWallGetSceneOut);
    size_t fromEnd = 0, toEnd = 0;
    copyNested<tagQX_OUT_MONITORWALL_GET_SCENE, tagQX_MONITORWALL_SCENE>(
        from, to, offsetof(tagQX_OUT_MONITORWALL_GET_SCENE, stuScene), &InterfaceParamConvert, fromEnd, toEnd);
}

void CReqMonitorWallSetScene::ParamConvert(const tagQX_MONITORWALL_BLOCK* from, tagQX_MONITORWALL_BLOCK* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kBlockHead);
    display::members(from, to, kBlockArray);
}

void CReqMonitorWallSetScene::ParamConvert(const tagQX_MONITORWALL* from, tagQX_MONITORWALL* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kWallHead);
    display::members(from, to, kWallArray);
    display::members(from, to, kWallTail);
}

void CReqMonitorWallSetScene::ParamConvert(const tagQX_SPLIT_SCENE* from, tagQX_SPLIT_SCENE* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kSplitSceneHead);
    display::members(from, to, kSplitSceneArray);
}

void CReqMonitorWallSetScene::ParamConvert(const tagQX_MONITORWALL_SCENE* from, tagQX_MONITORWALL_SCENE* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kSceneHead);
    size_t fromEnd = 0, toEnd = 0;
    if (!copyNested<tagQX_MONITORWALL_SCENE, tagQX_MONITORWALL>(
            from, to, offsetof(tagQX_MONITORWALL_SCENE, stuMonitorWall), &ParamConvert, fromEnd, toEnd))
        return;
    for (size_t gap : {kSceneTailGap, kSceneTailGap + offsetof(SceneTail, nMaxSplitSceneCount),
                       kSceneTailGap + offsetof(SceneTail, nRetSplitSceneCount)}) {
        const size_t size = gap == kSceneTailGap ? sizeof(void*) : sizeof(int);
        if (!display::copyAfterNested(from, from->dwSize, fromEnd, to, to->dwSize, toEnd, gap, size)) return;
    }
}

void CReqMonitorWallSetScene::ParamConvert(const tagQX_IN_MONITORWALL_SET_SCENE* from,
                                           tagQX_IN_MONITORWALL_SET_SCENE* to)
{
    if (!display::usable(from, to)) return;
    display::members(from, to, kWallSetSceneIn);
    size_t fromEnd = 0, toEnd = 0;
    copyNested<tagQX_IN_MONITORWALL_SET_SCENE, tagQX_MONITORWALL_SCENE>(
        from, to, offsetof(tagQX_IN_MONITORWALL_SET_SCENE, stuScene), &ParamConvert, fromEnd, toEnd);
}
