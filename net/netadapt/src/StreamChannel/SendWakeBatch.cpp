#include "NetAutoAdaptor/SendWakeBatch.h"

#include <algorithm>

#include "ChannelHandler.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

thread_local CSendWakeBatch* t_openBatch = nullptr;

} // namespace

CSendWakeBatch::CSendWakeBatch()
{
    if (t_openBatch == nullptr) {
        t_openBatch = this;
        m_open = true;
    }
}

CSendWakeBatch::~CSendWakeBatch()
{
    if (!m_open)
        return;
    t_openBatch = nullptr;
    for (const std::shared_ptr<CSendSignal>& signal : m_held)
        signal->raise();
}

void CSendWakeBatch::raise(const std::shared_ptr<CSendSignal>& signal)
{
    CSendWakeBatch* batch = t_openBatch;
    if (batch == nullptr) {
        signal->raise();
        return;
    }
    // A few sending threads serve all channels: a short list, searched.
    if (std::find(batch->m_held.begin(), batch->m_held.end(), signal) == batch->m_held.end())
        batch->m_held.push_back(signal);
}

} // namespace NetAutoAdaptor
} // namespace Velkor
