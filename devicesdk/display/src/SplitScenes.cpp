#include "display/SplitScenes.h"

#include <cstring>
#include <new>

#include "DisplayJson.h"
#include "NestedCopy.h"
#include "display/MonitorWallScene.h"
#include "display/SplitWindows.h"
#include "rpc/ClearPointList.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

using display::Value;

namespace {

#define MEMBER(type, member) VERSIONED_MEMBER(type, member, false)
const VersionedMember kGetBackgroundIn[] = {MEMBER(tagNET_IN_SPLIT_GET_BACKGROUND, nChannel)};
const VersionedMember kGetBackgroundOut[] = {MEMBER(tagNET_OUT_SPLIT_GET_BACKGROUND, bEnable),
                                             VERSIONED_MEMBER(tagNET_OUT_SPLIT_GET_BACKGROUND, szFileName, true)};
const VersionedMember kSetBackgroundIn[] = {MEMBER(tagNET_IN_SPLIT_SET_BACKGROUND, nChannel),
                                            MEMBER(tagNET_IN_SPLIT_SET_BACKGROUND, bEnable),
                                            MEMBER(tagNET_IN_SPLIT_SET_BACKGROUND, pszFileName)};
const VersionedMember kGetSceneIn[] = {MEMBER(tagNET_IN_SPLIT_GET_SCENE, nChannel),
                                       MEMBER(tagNET_IN_SPLIT_GET_SCENE, pszCompositeID)};
#undef MEMBER


} // namespace

CReqSplitGetBackground::CReqSplitGetBackground() : IREQ("split.getBackground")
{
    m_stuOut.dwSize = sizeof m_stuOut;
}

bool CReqSplitGetBackground::OnDeserialize(const Value& root)
{
    if (!display::resultIsTrue(root)) return false;
    display::sized(m_stuOut);
    m_stuOut.bEnable = CheckedJson::IntOr(root["params"]["enable"]);
    display::readText(root["params"]["name"], m_stuOut.szFileName);
    return true;
}

void CReqSplitGetBackground::InterfaceParamConvert(const tagNET_IN_SPLIT_GET_BACKGROUND* from,
                                                   tagNET_IN_SPLIT_GET_BACKGROUND* to)
{
    copyVersionedChecked(from, to, kGetBackgroundIn);
}

void CReqSplitGetBackground::InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_BACKGROUND* from,
                                                   tagNET_OUT_SPLIT_GET_BACKGROUND* to)
{
    copyVersionedChecked(from, to, kGetBackgroundOut);
}

void CReqSplitSetBackground::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_BACKGROUND& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqSplitSetBackground::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["enable"] = m_stuIn.bEnable != 0;
    Value& name = params["name"];
    SetJsonString(name, m_stuIn.pszFileName, true);
    return true;
}

void CReqSplitSetBackground::InterfaceParamConvert(const tagNET_IN_SPLIT_SET_BACKGROUND* from,
                                                   tagNET_IN_SPLIT_SET_BACKGROUND* to)
{
    copyVersionedChecked(from, to, kSetBackgroundIn);
}

CReqSplitGetScene::~CReqSplitGetScene()
{
    ClearPointList(m_lstWindows);
}

bool CReqSplitGetScene::OnDeserialize(const Value& root)
{
    ClearPointList(m_lstWindows);
    if (!display::resultIsTrue(root)) return false;
    const Value& infos = root["params"]["infos"];
    m_emMode = CReqSplitGetMode::ConvertSplitModeToInt(CheckedJson::StringOrBoolText(infos["Mode"]));
    m_nScreen = CheckedJson::IntOr(infos["Screen"]);
    const Value& windows = infos["Windows"];
    const int count = windows.isArray() ? static_cast<int>(windows.size()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* record = new (std::nothrow) tagQX_WINDOW_COLLECTION();
        // Out of memory: an empty list, the reply still read.
        if (!record) {
            ClearPointList(m_lstWindows);
            break;
        }
        ReadSplitWindow(windows.subscript(i), *record, true);
        m_lstWindows.push_back(record);
    }
    return true;
}

void CReqSplitGetScene::InterfaceParamConvert(const tagNET_IN_SPLIT_GET_SCENE* from, tagNET_IN_SPLIT_GET_SCENE* to)
{
    copyVersionedChecked(from, to, kGetSceneIn);
}

void CReqSplitGetScene::InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_SCENE* from, tagNET_OUT_SPLIT_GET_SCENE* to)
{
    if (!from || !to || !from->dwSize || !to->dwSize) return;
    size_t fromEnd = 0, toEnd = 0;
    display::copyNestedAt<tagQX_SPLIT_SCENE>(from, from->dwSize, offsetof(tagNET_OUT_SPLIT_GET_SCENE, stuScene), to,
                                             to->dwSize, offsetof(tagNET_OUT_SPLIT_GET_SCENE, stuScene),
                                             &CReqMonitorWallGetScene::InterfaceParamConvert, fromEnd, toEnd);
}

CReqSplitGetSceneEx::CReqSplitGetSceneEx()
{
    m_stuOut.dwSize = sizeof m_stuOut;
    m_stuOut.stuScene.dwSize = sizeof m_stuOut.stuScene;
}

CReqSplitGetSceneEx::~CReqSplitGetSceneEx()
{
    Clear();
}

void CReqSplitGetSceneEx::Clear()
{
    delete[] m_stuOut.stuScene.pstuWnds;
    m_stuOut.stuScene.pstuWnds = nullptr;
    m_stuOut.stuScene.nMaxWndCount = m_stuOut.stuScene.nRetWndCount = 0;
}

bool CReqSplitGetSceneEx::OnDeserialize(const Value& root)
{
    if (!display::resultIsTrue(root)) return false;
    Clear();
    m_stuOut.dwSize = sizeof m_stuOut;
    return CReqMonitorWallGetScene::ParseSplitScene(root["params"]["infos"], m_stuOut.stuScene);
}

void CReqSplitEnableTour::SetRequestInfo(const tagReqPublicParam& param, bool enable)
{
    IREQ::SetRequestInfo(param);
    m_bEnable = enable;
}

bool CReqSplitEnableTour::OnSerialize(Value& root)
{
    root["params"]["enable"] = m_bEnable;
    return true;
}

bool CReqSplitTourFlag::OnDeserialize(const Value& root)
{
    m_bFlag = jsonread::truthy(root["params"][m_pszMember]);
    return display::resultIsTrue(root);
}
