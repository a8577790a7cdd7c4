#pragma once
// The process-wide registry of live adaptation policies: the defaults new
// policies start from, and the frame-buffer budget shared among the consumer
// groups (one group per channel and stream).

#include <cstdint>
#include <map>
#include <vector>

#include "Infra/Mutex.h"
#include "NetAutoAdaptor/NAATypes.h"

namespace Velkor {
namespace NetAutoAdaptor {

class CNAAPolicyImp;

class CNAAManagerImp {
public:
    static CNAAManagerImp* instance();

    int join(CNAAPolicyImp* policy);
    int leave(CNAAPolicyImp* policy);
    int getBufferStrategy(BufferStrategy& strategy);
    int getNAAConfig(NAAConfig& config);
    int setBufferStrategy(BufferStrategy strategy);
    int setNAAConfig(const NAAConfig& config);
    int setBufferSize(uint32_t kib);
    int setLogLevel(uint32_t level);
    int setBufferStrategy(int chn, int stream, BufferStrategy strategy);
    int setAlgorithm(int chn, int stream, Algorithm alg, int state, int value);
    int setNAAConfig(int chn, int stream, const NAAConfig& config);
    int dump(int chn, int stream);

    uint32_t groupBudget();

private:
    typedef std::vector<CNAAPolicyImp*> Group;

    CNAAManagerImp();
    ~CNAAManagerImp() = delete;
    static uint64_t key(int chn, int stream);
    int adjustPoliciesBuffer();
    // Runs op on every policy of one group under the manager mutex; -1 when
    // the group does not exist.
    template <class Op>
    int forGroup(int chn, int stream, Op op);

    Infra::CMutex m_mutex;
    BufferStrategy m_strategy = BUFFER_STRATEGY_DEFAULT;
    NAAConfig m_config;
    uint32_t m_totalBudget = 0;
    uint32_t m_groupBudget = 0;
    std::map<uint64_t, Group> m_groups;
};

// The facade through which hosts set the engine's global defaults.
class CNAAManager {
public:
    static CNAAManager* instance();
    int setBufferStrategy(BufferStrategy strategy) { return CNAAManagerImp::instance()->setBufferStrategy(strategy); }
    int setNAAConfig(const NAAConfig& config) { return CNAAManagerImp::instance()->setNAAConfig(config); }
    int setBufferSize(uint32_t kib) { return CNAAManagerImp::instance()->setBufferSize(kib); }
    int setLogLevel(uint32_t level) { return CNAAManagerImp::instance()->setLogLevel(level); }
};

} // namespace NetAutoAdaptor
} // namespace Velkor
