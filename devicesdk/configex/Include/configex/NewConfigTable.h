// The newer configuration commands (codes 37 to 123): for each code the size
// of its public structure, the rule its dispatch follows and its getters.
// A getter whose configuration is not read yet answers CLIENT_ERR_NOT_SUPPORTED; building
// it means pointing its row here at it.
#pragma once

#include <vector>

class CDevConfigEx;
class afk_device_s;

// Fills `count` structures at `out` (1 for one channel or entry; `outSize`
// the caller's buffer size, for getters that check it themselves): 0 or
// more, or an SDK error code.
using NewConfigGetter = int (*)(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int count,
                                unsigned int outSize, int waittime);

enum class NewConfigRule {
    Standard,
    CopyWhatever,      // 48, 49: copied and counted whatever the getter returned
    AlarmDecoders,     // 52: eight decoders for channel -1
    AlarmInputs,       // 57, 58: one input, or all of them for channel -1
    Channels,          // 59-61, 105: one channel, or all of them for channel -1
    ChannelNotAll,     // 65: any channel but -1
    ChannelNotNegative, // 70
    AtmOverlayOlder,   // 68: read in the newer layout, handed out in the older
    StaticDetect,      // 72: the current or the older per-channel layout
    DecodePolicy,      // 73: asked here over the text protocol
    NetMultiEth,       // 91: the network configuration in its older layout
    Flow3G,            // 93: as many entries as the device reports and fit
    ConfigText,        // 106: the configuration text
    Versioned,         // 115, 116: checked, then not supported
    SnapChannels,      // 119: every channel's snapshot configuration
    DecoderUrl,        // 120: versioned by its size member
    TourEnable,        // 121: versioned by its size member
    SizeMemberFirst,   // 112-114: the copy starts with its size member set
    ChannelInRecord,   // 103: the channel goes into the structure's first member
    Refused,           // 43-47, 77, 102, 107-111
};

struct NewConfigRow {
    unsigned int command;
    // The public structure's size; 0 while its structure is not built.
    unsigned int size;
    NewConfigRule rule;
    NewConfigGetter one;
    NewConfigGetter all;
};

// The getter of a configuration not read yet: CLIENT_ERR_NOT_SUPPORTED.
int NewConfigNotBuilt(CDevConfigEx&, afk_device_s*, int, void*, int, unsigned int, int);

class NewConfigTable {
public:
    NewConfigTable();
    // The row of a command, or null for codes outside 37 to 123.
    const NewConfigRow* Find(unsigned int command) const;
    void Replace(unsigned int command, NewConfigGetter one, NewConfigGetter all);

private:
    std::vector<NewConfigRow> m_rows;
};
