// "eventManager.getEventLink": which link actions (record, snapshot, alarm
// output, ...) a device supports for up to eight kinds of event, the kinds
// sent and the actions read back by their positions in two word tables.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "devicesdk/AlarmSdk.h"

namespace EventLink {
extern const std::string s_code[30];
extern const std::string s_name[30];
} // namespace EventLink

// Cells the reply does not fill keep the values of the output copy given.
class CReqEventManagerGetEventLink : public IREQ {
public:
    CReqEventManagerGetEventLink() : IREQ("eventManager.getEventLink") {}
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_EVENT_LINK& in,
                        const tagNET_OUT_EVENT_LINK& out);
    const tagNET_OUT_EVENT_LINK& GetResult() const { return m_stuOut; }

protected:
    // An event count above 8 sends the first 8 kinds.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_EVENT_LINK m_stuIn{};
    tagNET_OUT_EVENT_LINK m_stuOut{};
};
