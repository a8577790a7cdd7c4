#pragma once
// One consumer's adaptation policy: producers push frames, the sending side
// pops them, and between the two the policy queues, judges the network and
// drops by priority when the consumer falls behind.

#include <functional>

#include "Infra/Function.h"
#include "Memory/SharedPtr.h"
#include "NetAutoAdaptor/NAATypes.h"

namespace Velkor {
namespace NetAutoAdaptor {

class INAAPolicy {
public:
    typedef Memory::TSharedPtr<IMediaFrame> FramePtr;

    // Handed to the sync procedure, which runs under the policy mutex: enter
    // steps out of the lock, leave takes it again.
    class ILockHelper {
    public:
        virtual int enter() = 0;
        virtual int leave() = 0;
        virtual ~ILockHelper() {}
    };

    typedef Infra::TFunction1<int, FramePtr&> PushProc;
    typedef Infra::TFunction3<int, FramePtr&, ILockHelper&, const UserInfo&> SyncProc;
    typedef Infra::TFunction2<int, const void*, NetInfo&> BandwidthProc;
    typedef Infra::TFunction2<void, const UserInfo&, NetInfo&> NetInfoProc;
    typedef std::function<void()> QueuedProc;

    virtual ~INAAPolicy() {}
    virtual int config(const NAAConfig& config) = 0;
    virtual int pushFrame(FramePtr& frame) = 0;
    virtual int popFrame(FramePtr& frame) = 0;
    virtual int getFrame(FramePtr& frame) = 0;
    virtual void setPushProc(const PushProc& proc) = 0;
    virtual unsigned frameSize(int level) = 0;
    virtual unsigned dataLength(int level) = 0;
    virtual uint64_t frameDelay() = 0;
    virtual void reset() = 0;
    virtual int setBandwidthHandler(const BandwidthProc& proc) = 0;
    virtual void setUserData(const void* data) = 0;
    virtual const void* getUserData() = 0;
    virtual void setShieldLevel(int level) = 0;
    virtual void dump(int level) = 0;
    virtual int setAlgorithm(int algorithm) = 0;
    virtual void getIOBitrate(int& in, int& out) = 0;
    virtual void getUserInfo(UserInfo& user) = 0;
    virtual void getConfig(NAAConfig& config) = 0;
    virtual unsigned getFps() = 0;
    virtual int setSyncProc(const SyncProc& proc) = 0;
    virtual int setAlgorithm(Algorithm alg, int state, void* arg, int argLen) = 0;
    virtual int setBufferStrategy(BufferStrategy strategy) = 0;
    virtual int setNetInfoProc(const NetInfoProc& proc, bool attach) = 0;
    // Called each time a frame joins the queue (the sending side's wake-up),
    // after the policy's lock is released, from a copy taken under it: what
    // it holds must own what it reaches. An empty procedure removes it.
    virtual void setQueuedProc(const QueuedProc& proc) = 0;

    // Empty when the policy cannot be allocated.
    static Memory::TSharedPtr<INAAPolicy> create(const UserInfo& user);
    // The encoder configuration is not used.
    static Memory::TSharedPtr<INAAPolicy> create(const UserInfo& user, const Memory::TSharedPtr<IEncodeConfig>& encoder);
    static Memory::TSharedPtr<IEncodeConfig> getDftEncodeCfg() { return Memory::TSharedPtr<IEncodeConfig>(); }
    static void setLogLevel(int) {}
};

bool checkNAAConfig(const NAAConfig& config);

} // namespace NetAutoAdaptor
} // namespace Velkor
