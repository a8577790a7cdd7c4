// The settings the configuration channel (kind 8) carries in its parameter
// block, laid out as the device connection reads them.
#pragma once

#include <cstring>

#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"

namespace cfgrec {

// Sub-type 5: one configuration block.
struct BlockWrite {
    int type;
    int parameter;
    const void* record;
    int length;
};

// Sub-type 7: the device clock; `millisecondWord` is milliseconds + 1, 0 for none.
struct ClockWrite {
    int year, month, day, hour, minute, second, millisecondWord;
};

// Sub-type 101: a channel's six OSD lines, each sent as its own packet.
struct OsdLines {
    int channel;
    int enable;
    int positions[6];
    char lines[120];
};

template <class Setting>
afk_config_channel_param_s ConfigChannel(afk_callback callback, void* user, int subType, const Setting& setting)
{
    static_assert(sizeof(Setting) <= sizeof(afk_config_channel_param_s::block), "the setting fits the block");
    afk_config_channel_param_s param;
    memset(&param, 0, sizeof param);
    param.fnCallback = callback;
    param.pUser = user;
    param.nConfigType = subType;
    memcpy(param.block, &setting, sizeof setting);
    return param;
}

inline afk_search_channel_param_s SearchChannel(afk_callback callback, void* user, int subType, int type = 0,
                                                int extra = 0)
{
    afk_search_channel_param_s param;
    memset(&param, 0, sizeof param);
    param.fnCallback = callback;
    param.pUser = user;
    param.nSearchType = subType;
    param.nSubType = type;
    param.nRequestValue = extra;
    return param;
}

} // namespace cfgrec
