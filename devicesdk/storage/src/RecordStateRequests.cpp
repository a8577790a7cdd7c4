#include "storage/RecordStateRequests.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"

bool CReqRecordState::GetRecordState(char* buf, int len, int& n) const
{
    if (!buf || len <= 0) return false;
    memset(buf, 0, static_cast<size_t>(len));
    n = std::min(static_cast<int>(m_records.size()), len);
    for (int i = 0; i < n; ++i) {
        const tagNET_RECORD_STATE_DETAIL& r = m_records[static_cast<size_t>(i)];
        buf[i] = (r.nMainStream || r.nExtraStream1 || r.nExtraStream2 || r.nExtraStream3) ? 1 : 0;
    }
    return true;
}

bool CReqRecordState::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_records.clear();
    const DuzADE::Json::Value& states = root["params"]["state"];
    if (!states.isArray()) return true;
    // Through the view's own subscript: a member of another kind reads as null.
    for (DuzADE::Json::Value::ArrayIndex i = 0; i < states.size(); ++i) {
        const DuzADE::Json::Value& channel = states[i];
        tagNET_RECORD_STATE_DETAIL record{sizeof(tagNET_RECORD_STATE_DETAIL), 0, 0, 0, 0};
        if (channel.isObject()) {
            int* const streams[] = {&record.nMainStream, &record.nExtraStream1, &record.nExtraStream2,
                                    &record.nExtraStream3};
            static const char* const kNames[] = {"Main", "Extra1", "Extra2", "Extra3"};
            for (const std::string& name : channel.getMemberNames())
                for (size_t k = 0; k < 4; ++k)
                    if (name == kNames[k]) *streams[k] = CheckedJson::IntOr(channel[name]["State"]);
        }
        m_records.push_back(record);
    }
    return true;
}

bool CReqRecordGetWholeState::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_nState = CheckedJson::IntOr(root["params"]["state"]);
    return true;
}

void CReqGetRecordState::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_GET_RECORD_STATE& in,
                                        const tagNET_OUT_GET_RECORD_STATE& out)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
    m_out = out;
}

bool CReqGetRecordState::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_in.nChannel;
    return true;
}

bool CReqGetRecordState::OnDeserialize(const DuzADE::Json::Value& root)
{
    const bool ok = jsonread::truthy(root["result"]);
    const DuzADE::Json::Value& state = root["params"]["state"];
    if (ok && !state.isNull()) m_out.bState = jsonread::truthy(state) ? 1 : 0;
    return ok;
}
