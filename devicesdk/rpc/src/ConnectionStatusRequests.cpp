#include "rpc/ConnectionStatusRequests.h"

#include <algorithm>

#include "rpc/JsonRead.h"

namespace {


// A reply without a boolean "result" is not the device's answer.
bool answered(const DuzADE::Json::Value& root)
{
    return CheckedJson::Member(root, "result").isBool();
}

} // namespace

template <class Out>
bool ReqConnectionStatus<Out>::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!answered(root)) return false;
    const DuzADE::Json::Value& states = CheckedJson::Member(CheckedJson::Member(root, "params"), "state");
    constexpr int capacity = static_cast<int>(sizeof m_out.anState / sizeof m_out.anState[0]);
    m_out.nCount = states.isArray() ? std::min(static_cast<int>(states.size()), capacity) : 0;
    for (int i = 0; i < m_out.nCount; ++i) m_out.anState[i] = CheckedJson::IntOr(states.subscript(i));
    return true;
}
template class ReqConnectionStatus<tagNET_OUT_GETCONNECTION_STATUS>;
template class ReqConnectionStatus<tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS>;

bool ReqGetRadiometryYImage::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["info"]["Channel"] = m_nChannel;
    return true;
}

bool ReqGetRadiometryYImage::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!answered(root)) return false;
    const DuzADE::Json::Value& metadata = CheckedJson::Member(CheckedJson::Member(root, "params"), "metadata");
    m_out.nWidth = CheckedJson::UIntOr(CheckedJson::Member(metadata, "Width"));
    m_out.nHeight = CheckedJson::UIntOr(CheckedJson::Member(metadata, "Height"));
    m_out.dPTS = CheckedJson::DoubleOr(CheckedJson::Member(metadata, "PTS"));
    m_out.nDataLen = CheckedJson::IntOr(CheckedJson::Member(metadata, "Length"));
    return true;
}
