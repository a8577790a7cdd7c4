// What the window manager shares with the split windows and tours: the
// stacking order of one window and the tour-status words.
#pragma once

#include <cstdint>
#include <string>

struct tagQX_WND_ZORDER {
    uint32_t dwSize;
    int nWindowID;
    int nZorder;
};

// Each member while both sizes reach past it.
void InterfaceParamConvert(const tagQX_WND_ZORDER* from, tagQX_WND_ZORDER* to);

class CReqSplitNotifySplitTour {
public:
    // 1 "start", 2 "stop" (exactly); the empty text and any other 0.
    static int ParseTourStatus(const std::string& status);
};
