// Exported sound control. The choice of heard ports is process-wide and kept
// by the port manager; the port locks come before its locks, so no lock spans
// a check of the mode and the change it leads to (calls that overlap in time
// may race, as the port manager's sequence allows).
#include "PortCall.h"
#include "audio/AudioRender.h"
#include "play/PlaySoundApi.h"

using namespace qxplay;

namespace {

bool InSoundMode()
{
    if (!g_PortMgr.HasSoundPort()) return false;
    QXPLAY_LOG(2, "now is sound mode.");
    return true;
}

bool InShareSoundMode()
{
    if (!g_PortMgr.HasShareSoundPort()) return false;
    QXPLAY_LOG(2, "now is sharesound mode.");
    return true;
}

}  // namespace

extern "C" {

int PLAY_PlaySound(int port)
{
    QXPLAY_ENTRY("Enter PLAY_PlaySound.port:%d", port);
    if (!ValidPort(port)) return 0;
    if (InShareSoundMode()) return 0;
    PLAY_StopSound();
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        // The port stays the sound port even when its output fails to open.
        g_PortMgr.SetSoundPort(static_cast<unsigned int>(port));
        return g->PlaySound();
    });
}

int PLAY_StopSound()
{
    QXPLAY_ENTRY("Enter PLAY_StopSound.");
    if (InShareSoundMode()) return 0;
    const int port = static_cast<int>(g_PortMgr.GetSoundPort());
    if (!ValidPort(port)) return 0;
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        g_PortMgr.SetSoundPort(0xFFFFFFFFu);
        return g->StopSound();
    });
}

int PLAY_PlaySoundShare(int port)
{
    QXPLAY_ENTRY("Enter PLAY_PlaySoundShare.port:%d", port);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked() || InSoundMode()) return 0;
    if (g_PortMgr.IsContainsShareSoundPort(static_cast<unsigned int>(port))) {
        QXPLAY_LOG(4, "port is already included.port:%d", port);
        return 1;
    }
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr || graph->PlaySound() != 1) return 0;
    if (!g_PortMgr.AddShareSoundPort(static_cast<unsigned int>(port))) {
        graph->StopSound();
        return 0;
    }
    return 1;
}

int PLAY_StopSoundShare(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopSoundShare.port:%d", port);
    if (InSoundMode() || !ValidPort(port)) return 0;
    if (!g_PortMgr.IsContainsShareSoundPort(static_cast<unsigned int>(port))) {
        QXPLAY_LOG(2, "port is not included.port:%d", port);
        return 0;
    }
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        if (g->StopSound() != 1) return 0;
        g_PortMgr.DelShareSoundPort(static_cast<unsigned int>(port));
        return 1;
    });
}

int PLAY_SetVolume(int port, int volume)
{
    QXPLAY_ENTRY("Enter PLAY_SetVolume.port:%d,volume:%d", port, volume);
    return WithPortGraph(port, true,
                         [&](CPlayGraph* g) { return g->SetVolume(static_cast<unsigned short>(volume & 0xFFFF)); });
}

unsigned short PLAY_GetVolume(int port)
{
    return static_cast<unsigned short>(
        WithPortGraph(port, false, [](CPlayGraph* g) { return static_cast<int>(g->GetVolume()); }));
}

int PLAY_AdjustWaveAudio(int port, int coefficient)
{
    QXPLAY_ENTRY("Enter PLAY_AdjustWaveAudio.port:%d, coefficient:%d", port, coefficient);
    const double factor = (static_cast<double>(coefficient) + 100.0) / 100.0;
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        g->SetDouble(AUDIO_RENDER_OPT_SCALING, factor);
        return 1;
    });
}

int PLAY_SetAudioRenderScaling(int port, float ratio)
{
    QXPLAY_ENTRY("Enter PLAY_SetAudioRenderScaling.port:%d, ratio:%f", port, static_cast<double>(ratio));
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        g->SetDouble(AUDIO_RENDER_OPT_SCALING, ratio);
        return 1;
    });
}

int PLAY_GetAudioRenderScaling(int port, float* ratio)
{
    if (ratio == nullptr) return 0;
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        double value = 1.0;
        g->GetDouble(AUDIO_RENDER_OPT_SCALING, &value);
        *ratio = static_cast<float>(value);
        return 1;
    });
}

int PLAY_ChooseAudio(int port, int channelID, int flag)
{
    QXPLAY_ENTRY("Enter PLAY_ChooseAudio.nPort:%d, nChannelID:%d, bFlag:%d", port, channelID, flag);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->ChooseAudio(channelID, flag); });
}

int PLAY_GetAudioChooseState(int port, int channelID, int* state)
{
    QXPLAY_ENTRY("Enter PLAY_GetAudioChooseState.nPort:%d, nChannelID:%d", port, channelID);
    if (state == nullptr) return 0;
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetAudioChooseState(channelID, state); });
}

int PLAY_GetAudioChannels(int port, int* count)
{
    QXPLAY_ENTRY("Enter PLAY_GetAudioChannels.nPort:%d", port);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetAudioChannels(count); });
}

int PLAY_EnableAudioChannel(int port, int side, int enable)
{
    QXPLAY_ENTRY("Enter PLAY_EnableAudioChannel.nPort:%d, nChnNum:%d, bEnable:%d", port, side, enable);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->EnableAudioChannel(side, enable); });
}

int PLAY_SetSEnhanceMode(int port, int mode)
{
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SetSEnhanceMode(mode); });
}

}  // extern "C"
