// The reply of "upgrader.check": the device's upgrade state, zero until a
// reply fills it, each member only when present.
#pragma once

#include <cstring>
#include <string>

#include "JsonMember.h"
#include "Jsoncpp/DuzADEJson.h"
#include "control/ControlTypes.h"
#include "manager/Ipdu.h"

// "upgrader.check": the state record, zero until a reply fills it.
class CReqUpgraderCheck : public IREQ {
public:
    CReqUpgraderCheck() : IREQ("upgrader.check") {}
    tagQXDEV_UPGRADE_STATE_INFO state{};

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        using ctljson::Member;
        const DuzADE::Json::Value& info = Member(Member(root, "params"), "info");
        if (info.isNull()) return true;
        static const char* const kStates[] = {"None", "Regular", "Emergency", "Upgrading"};
        const DuzADE::Json::Value& name = Member(info, "State");
        if (name.isString())
            for (int i = 0; i < 4; ++i)
                if (name.asString() == kStates[i]) state.emState = i;
        copyText(Member(info, "OldVersion"), state.szOldVersion, sizeof state.szOldVersion);
        copyText(Member(info, "NewVersion"), state.szNewVersion, sizeof state.szNewVersion);
        if (Member(info, "Progress").isUInt()) state.nProgress = Member(info, "Progress").asUInt();
        return true;
    }

private:
    static void copyText(const DuzADE::Json::Value& value, char* out, size_t size)
    {
        if (!value.isString()) return;
        const std::string text = value.asString();
        const size_t n = text.size() < size - 1 ? text.size() : size - 1;
        memcpy(out, text.data(), n);
        out[n] = '\0';
    }
};
