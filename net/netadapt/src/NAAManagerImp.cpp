/*
 * Divides one byte budget evenly among the groups of live policies and passes settings on to a
 * group's members. A policy joins once it is configured and leaves from its destructor; the first
 * join and the last leave of a group change the share, so every queue is resized then. The manager
 * mutex is held while policies are called and they lock their own mutex inside, so the order is
 * manager first, policy second. Code that holds a policy's mutex must not call in here.
 */
#include "NAAManagerImp.h"

#include "ConsoEmployer.h"

#include "Memory/PacketManager.h"
#include "NAALog.h"
#include "NAAPolicyImp.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

const uint32_t kFallbackBudget = 64u << 20;


} // namespace

// Never destroyed: policies leave it from the sending threads, which may
// still run while the process ends.
CNAAManagerImp* CNAAManagerImp::instance()
{
    static CNAAManagerImp* const manager = new CNAAManagerImp;
    return manager;
}

CNAAManager* CNAAManager::instance()
{
    static CNAAManager* const facade = new CNAAManager;
    return facade;
}

CNAAManagerImp::CNAAManagerImp() : m_config(g_configDefault)
{
    CConsoEmployer::instance()->registerCmd();
    Memory::CPacketManager* packets = Memory::CPacketManager::instance();
    const unsigned long poolBytes = packets != nullptr ? packets->getBufferSize() : 0;
    // A third of the packet pool goes to queued frames: a 300 MiB pool gives 100 MiB. Without a
    // packet manager the result is 0 and the fallback applies.
    m_totalBudget = static_cast<uint32_t>(poolBytes / 3);
    if (m_totalBudget == 0) {
        NAA_LOG(NAA_INFO, "obj:%p Buffer too small:%u, adjust to %u.\n", static_cast<const void*>(this), 0u,
                kFallbackBudget);
        m_totalBudget = kFallbackBudget;
    }
    m_groupBudget = m_totalBudget;
    NAA_LOG(NAA_INFO, "obj:%p Buffer size:%u\n", static_cast<const void*>(this), m_totalBudget);
}

// Channel in the high half, stream in the low half: channel 2, stream 1 gives 0x0000000200000001.
// The casts through uint32_t keep a negative stream from sign-extending over the channel bits.
uint64_t CNAAManagerImp::key(int chn, int stream)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(chn)) << 32) | static_cast<uint32_t>(stream);
}

// Call with m_mutex held. The share is per group, not per policy: with 64 MiB and four groups,
// each policy is offered 16 MiB, even when two of them sit in one group. Having no groups gives
// -1, but the share still returns to the full total.
int CNAAManagerImp::adjustPoliciesBuffer()
{
    if (m_groups.empty()) {
        m_groupBudget = m_totalBudget;
        return -1;
    }
    m_groupBudget = m_totalBudget / static_cast<uint32_t>(m_groups.size());
    for (auto& group : m_groups)
        for (CNAAPolicyImp* policy : group.second)
            policy->adjustBufferSize(m_groupBudget);
    return 0;
}

int CNAAManagerImp::join(CNAAPolicyImp* policy)
{
    if (policy == nullptr) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "policy != NULL");
        return -1;
    }
    const UserInfo& ui = policy->userInfo();
    Infra::CGuard guard(m_mutex);
    auto found = m_groups.find(key(ui.ChannelId, ui.StreamType));
    if (found == m_groups.end()) {
        policy->setArrayIndex(0);
        m_groups[key(ui.ChannelId, ui.StreamType)].push_back(policy);
        // A new group shrinks everyone's share. The policy is already in the map, so this pass
        // sizes its queue too.
        adjustPoliciesBuffer();
    } else {
        // The number of groups is unchanged, so only the newcomer needs the current share.
        policy->adjustBufferSize(m_groupBudget);
        policy->setArrayIndex(static_cast<int>(found->second.size()));
        found->second.push_back(policy);
    }
    return 0;
}

int CNAAManagerImp::leave(CNAAPolicyImp* policy)
{
    if (policy == nullptr)
        return -1;
    const UserInfo& ui = policy->userInfo();
    Infra::CGuard guard(m_mutex);
    auto found = m_groups.find(key(ui.ChannelId, ui.StreamType));
    if (found == m_groups.end())
        return -1;
    Group& group = found->second;
    const int index = policy->arrayIndex();
    // The last member fills the gap, so removal needs no search: when A leaves [A, B, C], C moves
    // to index 0. The index check passes over a policy that is not in the group. Setting -1 must
    // come last, because the leaving policy may itself be the last member and would otherwise keep
    // its old index.
    if (index >= 0 && static_cast<size_t>(index) < group.size() && group[index] == policy) {
        group[index] = group.back();
        group[index]->setArrayIndex(index);
        group.pop_back();
        policy->setArrayIndex(-1);
    }
    if (group.empty()) {
        m_groups.erase(found);
        adjustPoliciesBuffer();
    }
    return 0;
}

int CNAAManagerImp::getBufferStrategy(BufferStrategy& strategy)
{
    Infra::CGuard guard(m_mutex);
    strategy = m_strategy;
    return 0;
}

int CNAAManagerImp::getNAAConfig(NAAConfig& config)
{
    Infra::CGuard guard(m_mutex);
    config = m_config;
    return 0;
}

int CNAAManagerImp::setBufferStrategy(BufferStrategy strategy)
{
    Infra::CGuard guard(m_mutex);
    m_strategy = strategy;
    NAA_LOG(NAA_INFO, "obj:%p BufferStrategy:%d\n", static_cast<const void*>(this), static_cast<int>(strategy));
    return 0;
}

int CNAAManagerImp::setNAAConfig(const NAAConfig& config)
{
    if (!checkNAAConfig(config)) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "checkNAAConfig(config)");
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    NAA_LOG(NAA_INFO, "obj:%p %#x, %d, %d, %d, %d, %u\n", static_cast<const void*>(this), config.flags,
            config.maxQueueDelay, config.threshold, config.statSlot, config.resumeSlot,
            static_cast<unsigned>(config.role));
    // Reaches policies created from now on; live ones keep their own configuration.
    m_config = config;
    return 0;
}

int CNAAManagerImp::setBufferSize(uint32_t kib)
{
    Infra::CGuard guard(m_mutex);
    m_totalBudget = kib * 1024u;
    adjustPoliciesBuffer();
    NAA_LOG(NAA_INFO, "obj:%p bufferSize:%u KB\n", static_cast<const void*>(this), kib);
    return 0;
}

int CNAAManagerImp::setLogLevel(uint32_t level)
{
    intraDebugLevel() = level;
    NAA_LOG(NAA_INFO, "obj:%p level:%#x\n", static_cast<const void*>(this), level);
    return 0;
}

uint32_t CNAAManagerImp::groupBudget()
{
    Infra::CGuard guard(m_mutex);
    return m_groupBudget;
}

// Holding the mutex makes a policy that is being destroyed wait in leave(), so the pointers stay
// valid during the walk. Results of op are not collected: 0 means only that the group was found.
template <class Op>
int CNAAManagerImp::forGroup(int chn, int stream, Op op)
{
    Infra::CGuard guard(m_mutex);
    auto found = m_groups.find(key(chn, stream));
    if (found == m_groups.end())
        return -1;
    for (CNAAPolicyImp* policy : found->second)
        op(policy);
    return 0;
}

int CNAAManagerImp::setBufferStrategy(int chn, int stream, BufferStrategy strategy)
{
    return forGroup(chn, stream, [&](CNAAPolicyImp* policy) { policy->setBufferStrategy(strategy); });
}

int CNAAManagerImp::setAlgorithm(int chn, int stream, Algorithm alg, int state, int value)
{
    // The value is handed over as four bytes, the only length that setParameter() accepts.
    return forGroup(chn, stream, [&](CNAAPolicyImp* policy) { policy->setAlgorithm(alg, state, &value, 4); });
}

int CNAAManagerImp::setNAAConfig(int chn, int stream, const NAAConfig& config)
{
    return forGroup(chn, stream, [&](CNAAPolicyImp* policy) { policy->config(config); });
}

int CNAAManagerImp::dump(int chn, int stream)
{
    // A negative channel or stream selects every policy.
    if (chn >= 0 && stream >= 0)
        return forGroup(chn, stream, [](CNAAPolicyImp* policy) { policy->dump(0); });
    Infra::CGuard guard(m_mutex);
    for (auto& group : m_groups)
        for (CNAAPolicyImp* policy : group.second)
            policy->dump(0);
    return 0;
}

} // namespace NetAutoAdaptor
} // namespace Velkor
