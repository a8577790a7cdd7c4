/*
 * Keeps the state of one consumer: its options, rate meters, frame queue, optional encoder
 * adjuster and the history that decides the next reaction. The options object is shared by the
 * meters, the queue and the adjuster, so a switch set on the policy reaches them all. Callbacks
 * are held here too, and the sync callback can give up the policy's lock through a helper.
 */
#pragma once
// The adaptation policy behind INAAPolicy.

#include <memory>

#include "Infra/Mutex.h"
#include "Infra/Signal.h"
#include "NetAutoAdaptor/FrameQueue.h"
#include "NetAutoAdaptor/INAAPolicy.h"
#include "NetAutoAdaptor/SharedOptions.h"


namespace Velkor {
namespace NetAutoAdaptor {

// Incomplete here, so the destructor of the policy must stay in the source file, where unique_ptr
// can see the whole type.
class CEncodeAdjust;

class CNAAPolicyImp : public INAAPolicy {
public:
    explicit CNAAPolicyImp(const UserInfo& user);
    ~CNAAPolicyImp() override;

    int config(const NAAConfig& config) override;
    int pushFrame(FramePtr& frame) override;
    int popFrame(FramePtr& frame) override;
    int getFrame(FramePtr& frame) override;
    void setPushProc(const PushProc& proc) override;
    unsigned frameSize(int level) override;
    unsigned dataLength(int level) override;
    uint64_t frameDelay() override;
    void reset() override;
    int setBandwidthHandler(const BandwidthProc&) override { return 0; }
    void setUserData(const void* data) override;
    const void* getUserData() override { return m_userData; }
    void setShieldLevel(int level) override;
    void dump(int level) override;
    // Passes no argument, so an algorithm that needs a parameter is refused with -1.
    int setAlgorithm(int algorithm) override { return setAlgorithm(static_cast<Algorithm>(algorithm), 1, nullptr, 0); }
    void getIOBitrate(int& in, int& out) override;
    void getUserInfo(UserInfo& user) override { user = m_options.userInfo(); }
    void getConfig(NAAConfig& config) override;
    unsigned getFps() override;
    int setSyncProc(const SyncProc& proc) override;
    int setAlgorithm(Algorithm alg, int state, void* arg, int argLen) override;
    int setBufferStrategy(BufferStrategy strategy) override;
    int setNetInfoProc(const NetInfoProc& proc, bool attach) override;
    void setQueuedProc(const QueuedProc& proc) override;

    // Used by the manager.
    int adjustBufferSize(uint32_t bytes);
    void correctBandwidth(NetInfo& info);
    // Position in the manager's group, or -1 outside one. The manager changes it under its own
    // mutex.
    int arrayIndex() const { return m_arrayIndex; }
    void setArrayIndex(int index) { m_arrayIndex = index; }
    const UserInfo& userInfo() const { return m_options.userInfo(); }
    bool congested() const { return m_congested; }
    uint32_t queueCapacity() const { return m_queue->capacity(); }

private:
    // Works inversely to a guard: enter() releases the policy's mutex and leave() takes it back.
    // Calls must be paired, because the guard in pushLocked() expects to hold the mutex when it
    // ends.
    class CLockHelper : public ILockHelper {
    public:
        explicit CLockHelper(Infra::CMutex& mutex) : m_mutex(mutex) {}
        int enter() override { m_mutex.leave(); return 0; }
        int leave() override { m_mutex.enter(); return 0; }

    private:
        Infra::CMutex& m_mutex;
    };

    enum DropKind { DROP_DEFAULT, DROP_FLUENCY, DROP_REALTIME };

    void chooseDropMethod();
    void computeThresholds();
    bool isReference(int level) const;
    void judge(uint64_t pts, uint64_t delay);
    void adjustEncode(uint64_t pts, uint64_t delay);
    int drop(uint64_t delay, int level, int state);
    int dropDefault(uint64_t delay, int level, int state);
    int dropRealtime(int level, int state);
    int dropFluency(uint64_t delay, int level, int state);
    int dropAbove(int level) { return m_queue->clearGTLevel(DropMethod{level}); }
    // pushFrame under the lock; `queued` receives the procedure to call after it.
    int pushLocked(FramePtr& frame, QueuedProc& queued);
    int queueFrame(FramePtr& frame, QueuedProc& queued);

    // Must stay ahead of the monitor and the queue, which are constructed from it in declaration
    // order.
    CSharedOptions m_options;
    CNetMonitor m_monitor;
    PushProc m_pushProc;
    SyncProc m_syncProc;
    QueuedProc m_queuedProc;
    Infra::TSignal2<const UserInfo&, NetInfo&> m_netInfoSignal;
    Infra::CMutex m_mutex;
    CLockHelper m_lockHelper;
    const void* m_userData = nullptr;
    NAAConfig m_config;
    std::unique_ptr<CFrameQueue> m_queue;
    std::unique_ptr<CEncodeAdjust> m_encodeAdjust;
    BufferStrategy m_strategy = BUFFER_STRATEGY_DEFAULT;
    DropKind m_dropKind = DROP_DEFAULT;
    uint32_t m_inRate = 0;
    uint32_t m_outRate = 0;
    uint32_t m_estRate = 0;
    uint32_t m_fps = 25;
    bool m_congested = false;
    // Delay marks in the unit of the frame timestamps, ascending from m_low to m_top.
    uint32_t m_low = 50;
    uint32_t m_bottom = 0;
    uint32_t m_middle = 0;
    uint32_t m_top = 0;
    int m_prevNetLevel = 0;
    uint32_t m_dropCount = 0;
    uint32_t m_dropCountLimit = 4;
    // Number of resume slots to wait before a raise, from 1 to 10.
    uint32_t m_resumeCount = 1;
    // Output rate at the latest cut.
    uint32_t m_lastBandwidth = 0;
    // 0 before the first adjustment, 1 after a cut, 2 after a raise.
    int m_lastMethod = 0;
    // Timestamp of the latest drop, ignored cut or adjustment; waiting for a raise counts from
    // here.
    uint64_t m_lastAction = 0;
    uint64_t m_lastJudgement = 0;
    int m_arrayIndex = -1;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
