#include "display/SplitRequests.h"

#include "DisplayJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

using display::Value;

namespace {

const char* const kSplitWorkModes[] = {"", "Local", "Replay"};

#define MEMBER(type, member) VERSIONED_MEMBER(type, member, false)
const VersionedMember kWorkModeIn[] = {MEMBER(tagNET_IN_SPLIT_SET_WORK_MODE, nChannel),
                                       MEMBER(tagNET_IN_SPLIT_SET_WORK_MODE, pszCompositeID),
                                       MEMBER(tagNET_IN_SPLIT_SET_WORK_MODE, emMode)};
const VersionedMember kModeInfo[] = {MEMBER(tagQX_SPLIT_MODE_INFO, emSplitMode), MEMBER(tagQX_SPLIT_MODE_INFO, nGroupID),
                                     MEMBER(tagQX_SPLIT_MODE_INFO, dwDisplayType)};
const VersionedMember kGetPolicyIn[] = {MEMBER(tagQX_IN_GET_DEC_POLICY, nChannel), MEMBER(tagQX_IN_GET_DEC_POLICY, nWindow)};
const VersionedMember kGetPolicyOut[] = {MEMBER(tagQX_OUT_GET_DEC_POLICY, nPolicy)};
const VersionedMember kSetPolicyIn[] = {MEMBER(tagQX_IN_SET_DEC_POLICY, nChannel), MEMBER(tagQX_IN_SET_DEC_POLICY, nWindow),
                                        MEMBER(tagQX_IN_SET_DEC_POLICY, nPolicy)};
#undef MEMBER

// The reply's own "result" as a flag, beside the envelope's verdict.
bool resultOf(const char* text, int len)
{
    Value root;
    if (!text) return false;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    return DuzADE::Json::ReadText(text, length, root) && jsonread::truthy(root["result"]);
}

const char* displayTypeName(unsigned int type)
{
    return type == 3 ? "Custom" : type == 2 ? "PIP" : nullptr;
}

} // namespace

// ---- split mode, read and set ----

char* CReqSplitGetMode::Serialize(int& len)
{
    len = 0;
    return m_stuParam.nObjectId ? COwnEnvelopeRequest::Serialize(len) : nullptr;
}

int CReqSplitGetMode::ReadReply(const Value& root)
{
    const Value& params = root["params"];
    if (!params.isObject()) return static_cast<int>(ParseErrorCode(root));
    m_nGroup = CheckedJson::IntOr(params["group"]);
    m_emMode = ConvertSplitModeToInt(CheckedJson::StringOrBoolText(params["mode"]));
    const std::string type = CheckedJson::TextOr(params["displayType"]);
    if (type == "PIP") m_dwDisplayType = 2;
    else if (type == "General") m_dwDisplayType = 1;
    else if (type == "Custom") m_dwDisplayType = 3;
    return 0;
}

void CReqSplitSetMode::SetRequestInfo(const tagReqPublicParam& param, const tagQX_SPLIT_MODE_INFO& mode)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_emMode = mode.emSplitMode;
    m_nGroup = mode.nGroupID;
    m_dwDisplayType = mode.dwDisplayType;
}

void CReqSplitSetMode::WriteParams(Value& params)
{
    params["mode"] = CReqSplitGetMode::ConvertSplitModeToString(m_emMode);
    params["group"] = m_nGroup;
    if (const char* type = displayTypeName(m_dwDisplayType)) params["displayType"] = type;
}

int CReqSplitSetMode::Deserialize(const char* text, int len)
{
    m_bResult = resultOf(text, len);
    return COwnEnvelopeRequest::Deserialize(text, len);
}

void CReqSplitSetMode::InterfaceParamConvert(const tagQX_SPLIT_MODE_INFO* from, tagQX_SPLIT_MODE_INFO* to)
{
    copyVersionedChecked(from, to, kModeInfo);
}

void CReqSplitGroupCount::SetRequestInfo(const tagReqPublicParam& param, tagQX_SPLIT_MODE mode)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_emMode = mode;
}

void CReqSplitGroupCount::WriteParams(Value& params)
{
    params["mode"] = CReqSplitGetMode::ConvertSplitModeToString(m_emMode);
}

int CReqSplitGroupCount::ReadReply(const Value& root)
{
    m_nCount = CheckedJson::IntOr(root["params"]["count"]);
    return 0;
}

// ---- instance, release and work mode ----

CReqSplitInstance::CReqSplitInstance(int channel) : CReqFactoryInstance("split.factory.instance"), m_nChannel(channel) {}

CReqSplitInstance::CReqSplitInstance(const char* compositeID)
    : CReqFactoryInstance("split.factory.instanceByCompositeID"), m_strCompositeID(compositeID ? compositeID : ""),
      m_bComposite(true)
{
}

bool CReqSplitInstance::OnSerialize(Value& root)
{
    if (m_bComposite)
        SetJsonString(root["params"]["compositeID"], m_strCompositeID.c_str(), true);
    else
        root["params"]["channel"] = m_nChannel;
    return true;
}

int CReqSplitDestroy::Deserialize(const char* text, int len)
{
    m_bResult = resultOf(text, len);
    return COwnEnvelopeRequest::Deserialize(text, len);
}

void CReqSplitConfig::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_WORK_MODE& in)
{
    IREQ::SetRequestInfo(param);
    m_emMode = in.emMode;
}

std::string CReqSplitConfig::WorkModeTransfEm2Str(tagNET_SPLIT_WORK_MODE mode)
{
    return nametable::at(kSplitWorkModes, mode);
}

bool CReqSplitConfig::OnSerialize(Value& root)
{
    root["params"]["config"]["WorkMode"] = WorkModeTransfEm2Str(m_emMode);
    return true;
}

void CReqSplitConfig::InterfaceParamConvert(const tagNET_IN_SPLIT_SET_WORK_MODE* from, tagNET_IN_SPLIT_SET_WORK_MODE* to)
{
    copyVersionedChecked(from, to, kWorkModeIn);
}

// ---- window requests: decoder policy and push port ----

void CReqSplitWindowRequest::SetRequestInfo(const tagReqPublicParam& param, int window)
{
    IREQ::SetRequestInfo(param);
    m_nWindow = window;
}

bool CReqSplitWindowRequest::OnSerialize(Value& root)
{
    root["params"]["window"] = m_nWindow;
    return true;
}

bool CReqSplitGetDecoderPolicy::OnDeserialize(const Value& root)
{
    m_nPolicy = CheckedJson::IntOr(root["params"]["policy"]);
    return true;
}

void CReqSplitGetDecoderPolicy::InterfaceParamConvert(const tagQX_IN_GET_DEC_POLICY* from, tagQX_IN_GET_DEC_POLICY* to)
{
    copyVersionedChecked(from, to, kGetPolicyIn);
}

void CReqSplitGetDecoderPolicy::InterfaceParamConvert(const tagQX_OUT_GET_DEC_POLICY* from, tagQX_OUT_GET_DEC_POLICY* to)
{
    copyVersionedChecked(from, to, kGetPolicyOut);
}

void CReqSplitSetDecoderPolicy::SetRequestInfo(const tagReqPublicParam& param, int window, int policy)
{
    CReqSplitWindowRequest::SetRequestInfo(param, window);
    m_nPolicy = policy;
}

bool CReqSplitSetDecoderPolicy::OnSerialize(Value& root)
{
    CReqSplitWindowRequest::OnSerialize(root);
    root["params"]["policy"] = m_nPolicy;
    return true;
}

void CReqSplitSetDecoderPolicy::InterfaceParamConvert(const tagQX_IN_SET_DEC_POLICY* from, tagQX_IN_SET_DEC_POLICY* to)
{
    copyVersionedChecked(from, to, kSetPolicyIn);
}

bool CReqSplitGetPushInfo::OnDeserialize(const Value& root)
{
    const Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return false;
    m_nPort = CheckedJson::IntOr(root["params"]["info"]["port"]);
    return true;
}
