// The control dispatch's peripheral rows, carried out with the families'
// requests: a power sequencer's outlets, a projector screen, an infrared
// remote, the channel set of a running multi-channel playback, the speaker's
// audio files, the alarm bell, and access-control doors and fingerprint
// readers.
#pragma once

#include <string>

class CManager;
struct tagNET_CTRL_MULTIPLAYBACK_CHANNALES;

// Control types 241 to 254, 260, 410, 411, 416 and 424, and the one-request
// rows: 0 or an SDK error (-1 for a speaker status other than "OK" or "Busy").
int PeripheralControl(CManager& manager, long login, int type, void* param, int waitMs);

// The playback's channel text: each channel number plus one, joined by "&"
// (channels 0, 2 and 5 read "1&3&6"), from the first 64 at most.
std::string MultiPlaybackChannelText(const tagNET_CTRL_MULTIPLAYBACK_CHANNALES& in);

// The size-tolerant copy of the channel list.
void InterfaceParamConvert(const tagNET_CTRL_MULTIPLAYBACK_CHANNALES* source,
                           tagNET_CTRL_MULTIPLAYBACK_CHANNALES* destination);
