#include "events/ArmModeRequests.h"

#include <algorithm>

#include "Jsoncpp/DuzADEJson.h"
#include "events/EventManagerRequests.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

const char* const kModes[] = {"Disarming", "Arming", "ForceArming"};
const char* const kProfiles[] = {"", "Outdoor", "AtHome", "Whole", "RightNow", "Sleeping", "Custom"};

// A blocking list of the reply's "detail", at most 256 entries; a member
// that is no array leaves the list as it was.
void blockers(const Value& list, int& count, int (&entries)[256])
{
    if (!list.isArray()) return;
    count = static_cast<int>(std::min<Value::ArrayIndex>(list.size(), 256));
    for (int i = 0; i < count; ++i) entries[i] = CheckedJson::IntOr(list[static_cast<Value::ArrayIndex>(i)]);
}

} // namespace

void CReqSetArmModeBase::writeParams(Value& root, const char* password, int mode, const char* profile,
                                     const char* target, unsigned int targetFlag)
{
    Value& params = root["params"];
    params["pwd"] = PasswordProof(password);
    params["mode"] = CReqSetArmModeEx::TransfModeEmToStr(mode);
    params["profile"] = profile;
    // The envelope writes its target after this hook.
    if (targetFlag == 1 && target) SetTargetID(target);
}

void CReqSetArmMode::SetRequestInfo(const tagReqPublicParam& header, const __CTRL_ARM_DISARM_PARAM& in,
                                    unsigned int targetFlag)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
    m_nTarget = targetFlag;
}

bool CReqSetArmMode::OnSerialize(Value& root)
{
    // The older record names only the first two scenes.
    const int scene = m_stuIn.emSceneMode;
    writeParams(root, m_stuIn.szDevPwd, m_stuIn.bState, scene == 1 || scene == 2 ? kProfiles[scene] : "",
                m_stuIn.szDevID, m_nTarget);
    return true;
}

bool CReqSetArmMode::OnDeserialize(const Value& root) { return jsonread::truthy(root["result"]); }

CReqSetArmModeEx::CReqSetArmModeEx()
{
    m_stuIn.dwSize = sizeof m_stuIn;
    m_stuOut.dwSize = sizeof m_stuOut;
}

void CReqSetArmModeEx::SetRequestInfo(const tagReqPublicParam& header, const tagCTRL_ARM_DISARM_PARAM_EX_IN& in,
                                      unsigned int targetFlag)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
    m_nTarget = targetFlag;
}

const char* CReqSetArmModeEx::TransfModeEmToStr(int mode) { return mode >= 0 && mode <= 2 ? kModes[mode] : ""; }

const char* CReqSetArmModeEx::TransfProfileEmToStr(int profile)
{
    return profile >= 1 && profile <= 6 ? kProfiles[profile] : "";
}

bool CReqSetArmModeEx::OnSerialize(Value& root)
{
    writeParams(root, m_stuIn.szDevPwd, m_stuIn.emState, TransfProfileEmToStr(m_stuIn.emSceneMode), m_stuIn.szDevID,
                m_nTarget);
    return true;
}

bool CReqSetArmModeEx::OnDeserialize(const Value& root)
{
    const Value& params = root["params"];
    const Value& detail = params["detail"];
    if (!params.isNull() && !detail.isNull()) {
        blockers(detail["AlarmSource"], m_stuOut.nSourceCount, m_stuOut.anSource);
        blockers(detail["AlarmLink"], m_stuOut.nLinkCount, m_stuOut.anLink);
        if (m_stuOut.nSourceCount != 0 || m_stuOut.nLinkCount != 0) return false;
    }
    return jsonread::truthy(root["result"]);
}
