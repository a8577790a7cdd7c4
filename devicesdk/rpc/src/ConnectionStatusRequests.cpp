#include "rpc/ConnectionStatusRequests.h"

#include <algorithm>

#include "rpc/JsonRead.h"

namespace {

using jsonread::member;

// A reply without a boolean "result" is not the device's answer.
bool answered(const DuzADE::Json::Value& root)
{
    return member(root, "result").isBool();
}

} // namespace

template <class Out>
bool ReqConnectionStatus<Out>::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!answered(root)) return false;
    const DuzADE::Json::Value& states = member(member(root, "params"), "state");
    constexpr int capacity = static_cast<int>(sizeof m_out.anState / sizeof m_out.anState[0]);
    m_out.nCount = states.isArray() ? std::min(static_cast<int>(states.size()), capacity) : 0;
    for (int i = 0; i < m_out.nCount; ++i) m_out.anState[i] = jsonread::toInt(states.subscript(i));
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
    const DuzADE::Json::Value& metadata = member(member(root, "params"), "metadata");
    m_out.nWidth = jsonread::toUInt(member(metadata, "Width"));
    m_out.nHeight = jsonread::toUInt(member(metadata, "Height"));
    m_out.dPTS = jsonread::toDouble(member(metadata, "PTS"));
    m_out.nDataLen = jsonread::toInt(member(metadata, "Length"));
    return true;
}
