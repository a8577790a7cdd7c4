// The media modules' side of sub-connection recovery: the manager hands a
// recovered connection id to the live view, playback or download that owns
// the channel, and reads the resume offsets and pause state.
#pragma once

class CManager;

namespace mediahooks {

void InstallLiveView(CManager& manager);
void InstallRecords(CManager& manager);

} // namespace mediahooks
