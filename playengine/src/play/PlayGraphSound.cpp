// The port's sound: the main output is opened only when a caller turns the
// sound on, so a port is silent until then.
#include "play/PlayGraph.h"

namespace qxplay {

namespace {
constexpr int kAudioGroup = 0x4000;
}

int CPlayGraph::PlaySound()
{
    if (m_audioRender.Open() != 0) return 0;
    m_playMethod.SetAudioPlayFlag(1);
    return 1;
}

int CPlayGraph::StopSound()
{
    m_playMethod.SetAudioPlayFlag(0);
    m_audioRender.Close();
    return 1;
}

int CPlayGraph::SetVolume(unsigned short volume) { return m_audioRender.SetAudioVolume(volume) == 0 ? 1 : 0; }

unsigned short CPlayGraph::GetVolume() { return static_cast<unsigned short>(m_audioRender.GetAudioVolume()); }

int CPlayGraph::GetAudioChannels(int* count)
{
    if (count == nullptr) return 0;
    *count = m_nAudioChannels;
    return 1;
}

int CPlayGraph::SetDouble(int key, double value)
{
    return (key & kAudioGroup) ? m_audioRender.SetDouble(key, value) : 0;
}

int CPlayGraph::GetDouble(int key, double* value)
{
    return (key & kAudioGroup) ? m_audioRender.GetDouble(key, value) : 0;
}

}  // namespace qxplay
