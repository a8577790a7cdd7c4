// Settings of the port that go beyond the integer keys of the stages.
#include "play/PlayGraph.h"
#include "play/PlaySettingsApi.h"

namespace qxplay {

namespace {
enum : char { SPLIT_PROCESSOR = 5 };
constexpr int kStreamSourceGroup = 0x200, kVideoRenderGroup = 0x800;
}  // namespace

int CPlayGraph::GetInt32(int key, int* value)
{
    if (value == nullptr) return 0;
    return (key & kStreamSourceGroup) ? m_netSource.GetInt32(key, value) : 0;
}

int CPlayGraph::GetDoubleRegion(unsigned int region, int key, double* value)
{
    if (value == nullptr || !(key & kVideoRenderGroup)) return 0;
    return m_videoRender.GetDouble(region, key, value);
}

int CPlayGraph::SplitProc(int mode)
{
    m_videoAlgorithm.Stop(SPLIT_PROCESSOR);
    if (mode == PLAY_SPLIT_STOP) return 1;
    if (mode < PLAY_SPLIT_QUAD || mode > PLAY_SPLIT_BELOW_SIX) return 0;
    return m_videoAlgorithm.Start(SPLIT_PROCESSOR, &mode, nullptr) >= 0 ? 1 : 0;
}

int CPlayGraph::SplitProcUpdate(void* areas)
{
    m_videoAlgorithm.SetParams(SPLIT_PROCESSOR, 0, areas, nullptr);
    return 1;
}

}  // namespace qxplay
