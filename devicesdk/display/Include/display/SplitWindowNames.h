// What the window manager shares with the split windows and tours: the
// stacking order of one window and the tour-status words.
#pragma once

#include <cstdint>
#include <string>

#include "display/MonitorWallRecords.h"
#include "manager/Ipdu.h"
#include "devicesdk/MatrixSdk.h"

// Each member while both sizes reach past it.
void InterfaceParamConvert(const tagQX_WND_ZORDER* from, tagQX_WND_ZORDER* to);

// The parser of one "client.notifySplitTourStatus" push.
class CReqSplitNotifySplitTour : public IREQ {
public:
    CReqSplitNotifySplitTour() : IREQ("client.notifySplitTourStatus") {}
    const tagNET_SPLIT_TOUR_STATUS_INFO& GetInfo() const { return m_stuInfo; }
    // 1 "start", 2 "stop" (exactly); the empty text and any other 0.
    static int ParseTourStatus(const std::string& status);

protected:
    // False for another method or a null "info".
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_SPLIT_TOUR_STATUS_INFO m_stuInfo{};
};
