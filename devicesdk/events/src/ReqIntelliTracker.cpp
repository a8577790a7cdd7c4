#include "events/ReqIntelliTracker.h"

#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"

namespace {

const char* const kMethods[] = {"devIntelliTracker.markScene",        "devIntelliTracker.gotoScene",
                                "devIntelliTracker.markSceneLimit",   "devIntelliTracker.gotoSceneLimit",
                                "devIntelliTracker.markSceneMaxZoom", "devIntelliTracker.trackObject",
                                "devIntelliTracker.start",            "devIntelliTracker.stop"};

// The caller's parameter record of one kind, when it is there at its size.
template <class Param>
const Param* paramOf(const tagNET_IN_CONTROL_INTELLITRACKER& in)
{
    return in.pParam && in.nParamLen == sizeof(Param) ? static_cast<const Param*>(in.pParam) : nullptr;
}

// A current-size copy of the caller's record, field by field as far as
// its own size reaches.
template <class Param, class... M>
bool convertParam(const void* from, tagNET_IN_CONTROL_INTELLITRACKER& to, M Param::*... fields)
{
    auto* param = new (std::nothrow) Param{};
    if (!param) return false;
    param->dwSize = sizeof(Param);
    PackedCopy(static_cast<const Param*>(from), param, fields...);
    to.pParam = param;
    to.nParamLen = sizeof(Param);
    return true;
}

} // namespace

bool CReqIntelliTracker::SetReqCommonParam(unsigned int session, unsigned int object, unsigned int id)
{
    m_nSession = session;
    m_nObject = object;
    m_nId = id;
    return true;
}

bool CReqIntelliTracker::LimitTypeInt2Str(int side, char* out)
{
    if (!out) return false;
    strcpy(out, side == 1 ? "Bottom" : side == 2 ? "Left" : side == 3 ? "Right" : "Top");
    return true;
}

char* CReqIntelliTracker::Serialize(int& len)
{
    if (!m_pInParam) return nullptr;
    const tagNET_IN_CONTROL_INTELLITRACKER& in = *m_pInParam;
    DuzADE::Json::Value root;
    DuzADE::Json::Value& params = root["params"];
    switch (in.emOperateType) {
    case 0:
    case 1:
    case 4: {
        const auto* scene = paramOf<tagNET_INTELLITRACKER_SCENE_PARAM>(in);
        if (!scene) return nullptr;
        params["scene"] = scene->nScene;
        break;
    }
    case 2:
    case 3: {
        const auto* limit = paramOf<tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM>(in);
        if (!limit) return nullptr;
        char side[8];
        LimitTypeInt2Str(limit->emLimitType, side);
        params["scene"] = limit->nScene;
        params["type"] = side;
        break;
    }
    case 5: {
        const auto* track = paramOf<tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM>(in);
        if (!track) return nullptr;
        DuzADE::Json::Value& object = params["object"];
        object["ObjectID"] = track->nObjectID < 0 ? -1 : track->nObjectID;
        for (int box : track->nBoundingBox) object["BoundingBox"].append(box);
        break;
    }
    case 6:
    case 7: break;
    default: return nullptr;
    }
    root["object"] = m_nObject;
    root["id"] = m_nId;
    root["session"] = m_nSession;
    root["method"] = kMethods[in.emOperateType];
    m_strText = DuzADE::Json::WriteFastText(root);
    len = static_cast<int>(m_strText.size());
    return &m_strText[0];
}

int CReqIntelliTracker::Deserialize(const char* text, int)
{
    DuzADE::Json::Value root;
    if (!text || !DuzADE::Json::ReadText(text, strlen(text), root)) return 0;
    if (CheckedJson::Has(root, "result")) m_bResult = jsonread::truthy(root["result"]);
    return 1;
}

bool CReqIntelliTracker::ConvertControlInParam(const tagNET_IN_CONTROL_INTELLITRACKER* from,
                                               tagNET_IN_CONTROL_INTELLITRACKER* to)
{
    using In = tagNET_IN_CONTROL_INTELLITRACKER;
    if (!from || !to) return true;
    // Each member is taken only where both sizes reach its real end, past
    // any alignment gap: an older caller's record is never read past.
    In caller{};
    caller.dwSize = to->dwSize;
    PackedCopy(from, &caller, &In::nChannel, &In::emOperateType, &In::pParam, &In::nParamLen, &In::nWaitTime);
    PackedCopy(from, to, &In::nChannel, &In::emOperateType);
    // The parameter travels as a current-size copy, never as the caller's
    // pointer, and only when its own size is the length declared for it.
    if (caller.pParam) {
        uint32_t ownSize = 0;
        memcpy(&ownSize, caller.pParam, sizeof ownSize);
        if (ownSize != 0 && ownSize == caller.nParamLen) {
            bool made = true;
            switch (to->emOperateType) {
            case 0:
            case 1:
            case 4:
                made = convertParam<tagNET_INTELLITRACKER_SCENE_PARAM>(caller.pParam, *to,
                                                                       &tagNET_INTELLITRACKER_SCENE_PARAM::nScene);
                break;
            case 2:
            case 3:
                made = convertParam<tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM>(
                    caller.pParam, *to, &tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM::nScene,
                    &tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM::emLimitType);
                break;
            case 5:
                made = convertParam<tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM>(
                    caller.pParam, *to, &tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM::nObjectID,
                    &tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM::nBoundingBox);
                break;
            }
            if (!made) return false;
        }
    }
    PackedCopy(from, to, &In::nWaitTime);
    return true;
}

bool CReqIntelliTracker::ConvertControlOutParam(const tagNET_OUT_CONTROL_INTELLITRACKER*,
                                                tagNET_OUT_CONTROL_INTELLITRACKER*)
{
    return true;
}

bool CReqIntelliTracker::ReleaseBuffer(tagNET_IN_CONTROL_INTELLITRACKER* in)
{
    if (!in) return false;
    switch (in->emOperateType) {
    case 0:
    case 1:
    case 4: delete static_cast<tagNET_INTELLITRACKER_SCENE_PARAM*>(in->pParam); break;
    case 2:
    case 3: delete static_cast<tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM*>(in->pParam); break;
    case 5: delete static_cast<tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM*>(in->pParam); break;
    default: return true;
    }
    in->pParam = nullptr;
    in->nParamLen = 0;
    return true;
}
