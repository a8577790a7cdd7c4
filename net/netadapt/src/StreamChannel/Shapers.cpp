#include "Shapers.h"

#include <algorithm>

#include "NetAutoAdaptor/Assistance.h"

namespace Velkor {
namespace NetAutoAdaptor {

int uniformSlot()
{
    AssistanceOption option;
    CAssistanceImp::instance()->getOption(option);
    return std::max(option.slot, 10);
}

int CConstrain::config(int bandwidth, int window)
{
    m_window = window;
    m_quota = static_cast<int>(static_cast<int64_t>(bandwidth) * window * 1024 / 8000);
    return 0;
}

int CConstrain::tryPush(int& len, const uint64_t& nowMs)
{
    if (m_quota < 0)
        return 0;
    if (nowMs - m_windowStart > static_cast<uint64_t>(m_window)) {
        m_used = 0;
        m_windowStart = nowMs;
    }
    const int available = m_quota - m_used;
    if (available <= 0) {
        len = 0;
        return 0;
    }
    len = std::min(len, available);
    m_used += len;
    return 0;
}

int CConstrain::correct(int n, CorrectOp op)
{
    m_used += op == CORRECT_ADD ? n : -n;
    return 0;
}

CUniform::CUniform()
{
    const int slot = uniformSlot();
    for (int i = 0; i < 10; ++i)
        m_slices[i] = std::max(1, (i == 0 ? 120 : 30) / slot);
}

int CUniform::config(int fps, int keyLevel)
{
    m_keyLevel = keyLevel >= 1 && keyLevel <= 10 ? keyLevel : 1;
    m_fps = fps == 0 ? 25 : fps;
    const int slot = uniformSlot();
    const int t = m_gop * 5000 / m_fps / (m_gop + 4);
    const int keyWindow = std::max(std::min(t, 160), slot);
    const int otherWindow = std::max(std::min(t / 5, 160), slot);
    for (int level = 1; level <= 10; ++level)
        m_slices[level - 1] = std::max(1, (level == m_keyLevel ? keyWindow : otherWindow) / slot);
    return 0;
}

int CUniform::push(int level, int len)
{
    ++m_sinceKey;
    if (level == m_keyLevel) {
        m_gop = m_sinceKey;
        m_sinceKey = 0;
    }
    m_bytesToGo = len;
    m_slicesToGo = 1;
    if (level >= 1 && level <= 10 && len > UTILS_UNIFORM_BLOCK_MIN && m_slices[level - 1] != 1) {
        m_slicesToGo = m_slices[level - 1];
        m_sliceLength = len / m_slicesToGo;
        if (m_sliceLength < UTILS_UNIFORM_BLOCK_MIN) {
            m_sliceLength = UTILS_UNIFORM_BLOCK_MIN;
            m_slicesToGo = std::max(1, len / UTILS_UNIFORM_BLOCK_MIN);
        }
    }
    return 0;
}

bool CUniform::getLen(int& len)
{
    if (m_slicesToGo >= 2) {
        len = m_sliceLength;
        m_bytesToGo -= m_sliceLength;
        --m_slicesToGo;
        return false;
    }
    len = m_slicesToGo == 1 ? m_bytesToGo : 0;
    if (m_slicesToGo == 1) {
        m_bytesToGo = 0;
        m_slicesToGo = 0;
    }
    return true;
}

int CUniform::correct(int n, CorrectOp op)
{
    if (m_slicesToGo == 0)
        m_slicesToGo = 1;
    m_bytesToGo += op == CORRECT_ADD ? n : -n;
    return 0;
}

} // namespace NetAutoAdaptor
} // namespace Velkor

extern "C" void enableCapsNAAUniform()
{
    static struct Registered {
        Velkor::NetAutoAdaptor::CUniform::CFactory factory;
        Registered() { factory.registerFactory("CUniform"); }
        ~Registered() { factory.unregisterFactory("CUniform"); }
    } registered;
}

extern "C" void enableCapsNAAConstrain()
{
    static struct Registered {
        Velkor::NetAutoAdaptor::CConstrain::CFactory factory;
        Registered() { factory.registerFactory("CConstrain"); }
        ~Registered() { factory.unregisterFactory("CConstrain"); }
    } registered;
}
