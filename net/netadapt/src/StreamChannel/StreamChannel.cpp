#include "NetAutoAdaptor/StreamChannel.h"

#include <cstdio>

#include "../NAALog.h"
#include "Infra/ConsoleLog.h"
#include "Infra/Mutex.h"
#include "Infra/Time.h"
#include "NetAutoAdaptor/Assistance.h"
#include "NetAutoAdaptor/SendWakeBatch.h"
#include "ChannelHandler.h"
#include "Shapers.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

enum { STATE_CLOSED = 0, STATE_CREATED = 1, STATE_RUNNING = 2, STATE_PAUSED = 3 };
const int kFastSendsPerSlot = 10;
const int kUnshapedCallBytes = 16384;

void assertion(const char* text)
{
    Infra::printDiagnostic(2, "%s", text);
}

} // namespace

class CStreamChannel::Internal {
public:
    explicit Internal(Memory::TSharedPtr<INAAPolicy>& policy) : m_policy(policy), m_info()
    {
        m_policy->getUserInfo(m_user);
    }

    int config(const ChannelInfo& info, const HandleProc& proc);
    int start(const Memory::TSharedPtr<CStreamChannel>& self, CStreamChannel* owner);
    int pause();
    int close();
    int handler(int& state);
    int sync(INAAPolicy::FramePtr& frame, INAAPolicy::ILockHelper& helper, const UserInfo& user);
    void dumpConfigInformation();
    int state();

private:

    bool running();
    int filter();
    bool shaped() const { return (m_info.HandlePolicy & (HdlUniform | HdlConstrain)) != 0; }
    bool syncMode() const { return (m_info.SendMode & SendModeSync) != 0; }

    // Sends are serialised by m_sendMutex, held while the consumer's
    // procedure runs. The configuration, the state and the shapers are
    // guarded by m_mutex, never held during a send: the consumer configures
    // and starts the channel under its own lock, which its procedure takes.
    // Order: m_sendMutex, then m_mutex, then the policy's lock.
    Infra::CMutex m_sendMutex;
    Infra::CMutex m_mutex;

    Memory::TSharedPtr<INAAPolicy> m_policy;
    ChannelInfo m_info;
    HandleProc m_proc;
    UserInfo m_user;
    // The frame being sent and its bytes left, under m_sendMutex.
    INAAPolicy::FramePtr m_frame;
    int m_pending = 0;
    std::unique_ptr<CUniform> m_uniform;
    std::unique_ptr<CConstrain> m_constrain;
    int m_state = STATE_CREATED;
    int m_framesSinceConfig = 0;
    // The sending thread's wake-up, set when the channel is first started.
    std::shared_ptr<CSendSignal> m_signal;
};

#define CHN_FMT "obj:%p chn:%d,stream:%d, "
#define CHN_ARGS static_cast<const void*>(this), m_user.ChannelId, m_user.StreamType

int CStreamChannel::Internal::config(const ChannelInfo& info, const HandleProc& proc)
{
    m_mutex.enter();
    m_info = info;
    m_proc = proc;
    if (info.HandlePolicy & HdlUniform) {
        enableCapsNAAUniform();
        if (!m_uniform)
            m_uniform.reset(createObject<CUniform>("CUniform"));
        if (m_uniform)
            m_uniform->config(static_cast<int>(m_policy->getFps()), info.KeyLevel);
        else
            assertion("m_uniform\n");
    } else if (info.HandlePolicy & HdlConstrain) {
        enableCapsNAAConstrain();
        if (!m_constrain)
            m_constrain.reset(createObject<CConstrain>("CConstrain"));
        if (m_constrain)
            m_constrain->config(info.Bandwidth, 500);
        else
            assertion("m_constrain\n");
    }
    m_mutex.leave();
    if (info.SendMode & SendModeSync)
        CAssistanceImp::instance()->setSlot(50, true);
    return 0;
}

int CStreamChannel::Internal::start(const Memory::TSharedPtr<CStreamChannel>& self, CStreamChannel* owner)
{
    if (self.get() != owner) {
        NAA_LOG(NAA_ERROR, CHN_FMT "different object!\n", CHN_ARGS);
        return -1;
    }
    m_mutex.enter();
    int result = 0;
    if (m_proc.empty()) {
        NAA_LOG(NAA_ERROR, CHN_FMT "consume proc is empty!\n", CHN_ARGS);
        result = -1;
    } else if (m_state == STATE_CLOSED) {
        NAA_LOG(NAA_FATAL, "obj:%p chn:%d,stream%d, assert This channel already closed!\n", CHN_ARGS);
        assertion("This channel already closed!\n");
    } else if (m_state == STATE_CREATED) {
        m_state = STATE_RUNNING;
        if (syncMode())
            m_policy->setSyncProc(INAAPolicy::SyncProc(&Internal::sync, this));
        if (CAssistanceImp::instance()->addChannel(self, CAssistanceImp::ConsumeProc(&Internal::handler, this),
                                                   CAssistanceImp::DumpProc(&Internal::dumpConfigInformation, this),
                                                   m_signal) == 0 && m_signal)
            m_policy->setQueuedProc([signal = m_signal] { CSendWakeBatch::raise(signal); });
    } else if (m_state == STATE_PAUSED) {
        m_policy->reset();
        m_state = STATE_RUNNING;
    } else {
        NAA_LOG(NAA_WARN, CHN_FMT "This channel already started!\n", CHN_ARGS);
    }
    m_mutex.leave();
    return result;
}

int CStreamChannel::Internal::pause()
{
    m_mutex.enter();
    if (m_state == STATE_RUNNING)
        m_state = STATE_PAUSED;
    else
        NAA_LOG(NAA_WARN, CHN_FMT "Can't pause a channel not in running state!\n", CHN_ARGS);
    m_mutex.leave();
    return 0;
}

// A send under way ends first: the consumer may go once this returns.
int CStreamChannel::Internal::close()
{
    Infra::CGuard send(m_sendMutex);
    m_mutex.enter();
    const bool removeSync = syncMode();
    m_state = STATE_CLOSED;
    const std::shared_ptr<CSendSignal> signal = m_signal;
    m_mutex.leave();
    m_policy->setQueuedProc(INAAPolicy::QueuedProc());
    // An idle sending thread wakes to drop the channel now, not at its time-out.
    if (signal)
        signal->raise();
    if (removeSync)
        m_policy->setSyncProc(INAAPolicy::SyncProc());
    return 0;
}

int CStreamChannel::Internal::state()
{
    Infra::CGuard guard(m_mutex);
    return m_state;
}

bool CStreamChannel::Internal::running()
{
    Infra::CGuard guard(m_mutex);
    return m_state == STATE_RUNNING;
}

int CStreamChannel::Internal::handler(int& state)
{
    Infra::CGuard send(m_sendMutex);
    int rounds = 0;
    {
        Infra::CGuard guard(m_mutex);
        state = m_state;
        if (m_state == STATE_RUNNING)
            rounds = (m_info.SendMode & SendModeFast) ? kFastSendsPerSlot : 1;
    }
    for (int i = 0; i < rounds; ++i)
        if (filter() <= 0)
            break;
    // Holding: a frame partly sent or frames queued wait for the next slot.
    return rounds > 0 && (m_pending > 0 || m_policy->frameSize(0) > 0) ? 1 : 0;
}

int CStreamChannel::Internal::sync(INAAPolicy::FramePtr&, INAAPolicy::ILockHelper& helper, const UserInfo&)
{
    helper.enter();
    int sent = 0;
    {
        Infra::CGuard send(m_sendMutex);
        if (running())
            sent = filter();
    }
    helper.leave();
    return sent;
}

// Runs under m_sendMutex; takes m_mutex around the shapers only.
int CStreamChannel::Internal::filter()
{
    HandleProc proc;
    bool unshaped = true;
    bool last = false;
    const bool fresh = m_pending <= 0;
    if (fresh) {
        if (m_policy->popFrame(m_frame) < 0 || !m_frame)
            return 0;
        m_pending = m_frame->length() - m_frame->seek(0);
    }
    int allowance = m_pending;
    {
        Infra::CGuard guard(m_mutex);
        if (fresh && m_uniform) {
            if (++m_framesSinceConfig > 100) {
                m_uniform->config(static_cast<int>(m_policy->getFps()), m_info.KeyLevel);
                m_framesSinceConfig = 0;
            }
            m_uniform->push(m_frame->getLevel(), m_pending);
        }
        proc = m_proc;
        unshaped = !shaped();
        if (!unshaped) {
            if (m_constrain && !(m_info.HandlePolicy & HdlUniform)) {
                const uint64_t now = Infra::CTime::getCurrentMilliSecond();
                m_constrain->tryPush(allowance, now);
            } else if (m_uniform) {
                last = m_uniform->getLen(allowance);
            }
        }
    }
    if (allowance <= 0)
        return 0;
    int calls = unshaped ? allowance / kUnshapedCallBytes + 1 : 1;
    int total = 0;
    int len = allowance;
    while (calls-- > 0) {
        int result = proc(m_frame, len, last, m_user);
        if (result == 0 || result < -1)
            break;
        if (result == -1) {
            NAA_DEBUG(0x4, CHN_FMT "drop current frame, send error!\n", CHN_ARGS);
            result = len;
        }
        if (total + result > allowance) {
            assertion("(ret < 0 || ret <= len)\n");
            return total;
        }
        total += result;
        m_frame->seek(result);
        if (len - result <= 0)
            break;
        len -= result;
    }
    m_pending -= total;
    if (m_pending <= 0)
        m_frame.reset();
    const int unused = allowance - total;
    Infra::CGuard guard(m_mutex);
    if (shaped() && unused > 0) {
        if (m_constrain && !(m_info.HandlePolicy & HdlUniform))
            m_constrain->correct(unused, CORRECT_SUB);
        else if (m_uniform)
            m_uniform->correct(unused, CORRECT_ADD);
    }
    return total;
}

void CStreamChannel::Internal::dumpConfigInformation()
{
    const void* self = this;
    const char* dashes = "obj:%p ------------------------------------------------\n";
    const int hp = m_info.HandlePolicy;
    const char* srcModes[] = {"SrcModeRT", "SrcModeFL", "SrcModeNT"};
    NAA_LOG(NAA_INFO, dashes, self);
    NAA_LOG(NAA_INFO, "obj:%p -      naastat channel config information      -\n", self);
    NAA_LOG(NAA_INFO, dashes, self);
    NAA_LOG(NAA_INFO, "obj:%p -ChannelId    :%d\n", self, m_user.ChannelId);
    NAA_LOG(NAA_INFO, "obj:%p -StreamType   :%d\n", self, m_user.StreamType);
    NAA_LOG(NAA_INFO, "obj:%p -Uid          :%d\n", self, m_user.Uid);
    NAA_LOG(NAA_INFO, "obj:%p -HandlePolicy :%s\n", self,
            (hp & HdlUniform) ? "HdlUniform " : (hp & HdlConstrain) ? "HdlConstrain" : "HdlNone ");
    NAA_LOG(NAA_INFO, "obj:%p -SrcMode      :%s\n", self,
            m_info.SrcMode >= 0 && m_info.SrcMode <= 2 ? srcModes[m_info.SrcMode] : "SrcInvalid");
    NAA_LOG(NAA_INFO, "obj:%p -Bandwidth    :%d kbps\n", self, m_info.Bandwidth);
    NAA_LOG(NAA_INFO, "obj:%p -KeyLevel     :%d\n", self, m_info.KeyLevel);
    NAA_LOG(NAA_INFO, "obj:%p -SendMode     :%s\n", self,
            (m_info.SendMode & SendModeFast) ? "SendModeFast "
            : (m_info.SendMode & SendModeSync) ? "SendModeSync"
                                               : "SendModeNormal ");
    NAA_LOG(NAA_INFO, dashes, self);
    NAAConfig config;
    m_policy->getConfig(config);
    NAA_LOG(NAA_INFO, dashes, self);
    NAA_LOG(NAA_INFO, "obj:%p -      naastat policy config information       -\n", self);
    NAA_LOG(NAA_INFO, dashes, self);
    NAA_LOG(NAA_INFO, "obj:%p -ChannelId            :%d\n", self, m_user.ChannelId);
    NAA_LOG(NAA_INFO, "obj:%p -StreamType           :%s\n", self, m_user.StreamType == 0 ? "Main" : "Aux");
    NAA_LOG(NAA_INFO, "obj:%p -Uid                  :%d\n", self, m_user.Uid);
    NAA_LOG(NAA_INFO, "obj:%p -Policy(DropFrame)    :%s\n", self, (config.flags & NAA_FLAG_DROP_FRAME) ? "YES" : "NO");
    NAA_LOG(NAA_INFO, "obj:%p -Policy(AdjustBitrate):%s\n", self, (config.flags & 1) ? "YES" : "NO");
    NAA_LOG(NAA_INFO, "obj:%p -MaxDelay             :%d(ms)\n", self, config.maxQueueDelay);
    NAA_LOG(NAA_INFO, "obj:%p -MaxDataLength        :%d(Kbyte)\n", self, config.bufferSize);
    NAA_LOG(NAA_INFO, "obj:%p -Threshold            :%d(ms)\n", self, config.threshold);
    NAA_LOG(NAA_INFO, "obj:%p -StatSlot             :%d(ms)\n", self, config.statSlot);
    NAA_LOG(NAA_INFO, "obj:%p -ResumeSlot           :%d(ms)\n", self, config.resumeSlot);
    NAA_LOG(NAA_INFO, dashes, self);
}

Memory::TSharedPtr<CStreamChannel> CStreamChannel::create(Memory::TSharedPtr<INAAPolicy>& policy)
{
    if (!policy) {
        assertion("policy.get() != NULL\n");
        return Memory::TSharedPtr<CStreamChannel>();
    }
    return Memory::TSharedPtr<CStreamChannel>(new CStreamChannel(policy));
}

CStreamChannel::CStreamChannel(Memory::TSharedPtr<INAAPolicy>& policy) : m_internal(new Internal(policy)) {}

CStreamChannel::~CStreamChannel() = default;

int CStreamChannel::config(const ChannelInfo& info, const HandleProc& proc)
{
    if (!m_internal || proc.empty())
        return -1;
    return m_internal->config(info, proc);
}

int CStreamChannel::start(const Memory::TSharedPtr<CStreamChannel>& self)
{
    return m_internal ? m_internal->start(self, this) : -1;
}

int CStreamChannel::pause()
{
    return m_internal ? m_internal->pause() : -1;
}

int CStreamChannel::close()
{
    return m_internal ? m_internal->close() : -1;
}

int CStreamChannel::state() const
{
    return m_internal ? m_internal->state() : STATE_CLOSED;
}

} // namespace NetAutoAdaptor
} // namespace Velkor

#undef CHN_ARGS
#undef CHN_FMT
