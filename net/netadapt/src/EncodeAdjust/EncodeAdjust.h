#pragma once
// Turns a policy's network judgements into temporary changes of its encoder,
// arbitrated among the consumers that share the encoder (one source group)
// and the connections of one user (one user group) on one worker thread.

#include <map>
#include <memory>
#include <vector>

#include "../SimpleFactory.h"
#include "AdjustAlg.h"
#include "Component/ComPtr.h"
#include "Infra/Mutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace NetAutoAdaptor {

class CEncodeAdjust {
public:
    class CFactory : public ISimpleFactory {
    public:
        CEncodeAdjust* create(const CSharedOptions& options) { return new CEncodeAdjust(options); }
    };

    explicit CEncodeAdjust(const CSharedOptions& options) : m_options(&options) {}
    virtual ~CEncodeAdjust();
    virtual bool setPolicy(int flags);
    virtual bool notifyAdjust(const NetInfo& info);
    virtual bool executeAdjust(const NetInfo& info);
    virtual int fidelity();
    virtual bool testForceSync();
    virtual bool restore();
    virtual void dump();
    bool adjustable(const NetInfo& info);

    const UserInfo& userInfo() const { return m_options->userInfo(); }
    int m_userIndex = -1;
    int m_sourceIndex = -1;

private:
    bool init();
    bool update();

    const CSharedOptions* m_options;
    std::unique_ptr<CAdjustAlg> m_adjustAlg;
    Component::TComPtr<INAAVideoEnc> m_videoEnc;
};

class CGroupManager {
public:
    static CGroupManager* instance();
    int join(const UserInfo& user, CEncodeAdjust* ea);
    int leave(const UserInfo& user, CEncodeAdjust* ea);
    bool testAdjust(const UserInfo& user, CEncodeAdjust* ea, const NetInfo& info);
    int notifyAdjust(const UserInfo& user, CEncodeAdjust* ea, const NetInfo& info);
    int clearAdjust(const UserInfo& user, CEncodeAdjust* ea);
    void dump();

private:
    class CWorker;
    typedef std::vector<CEncodeAdjust*> Group;

    CGroupManager() = default;
    static uint32_t sourceKey(const UserInfo& user);
    static bool worst(const Group& group, CEncodeAdjust* ea);
    void waitNotExecuting(CEncodeAdjust* ea);
    void run(CWorker& worker);

    Infra::CMutex m_mutex;
    Infra::CSemaphore m_semaphore;
    std::map<int, Group> m_users;
    std::map<uint32_t, Group> m_sources;
    std::map<CEncodeAdjust*, NetInfo> m_events; // the newest pending judgement of each member
    CEncodeAdjust* m_executing = nullptr;
    std::unique_ptr<CWorker> m_worker;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
