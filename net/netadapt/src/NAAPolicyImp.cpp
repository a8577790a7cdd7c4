/*
 * Queues one consumer's frames and reacts when sending falls behind, by dropping queued frames or
 * by asking for another encoder bitrate. pushFrame() does the work: on reference frames it closes
 * a measuring period through judge(), which may go on to adjustEncode(), and then drops frames if
 * congestion was seen. popFrame() supplies the outgoing half of the measurement. Queue, rates and
 * thresholds are used under m_mutex, while the queued callback runs after it is released. create()
 * configures a policy before it joins the manager.
 */
#include "NAAPolicyImp.h"

#include <new>

#include "Infra/Time.h"
#include "NAALog.h"
#include "NAAManagerImp.h"
#include "EncodeAdjust/EncodeAdjust.h"
#include "SimpleFactory.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

// Capacity of 8 MiB until the configuration or the manager's share replaces it.
const uint32_t kInitialQueueBytes = 8u << 20;

bool adjustsEncoder(uint32_t flags)
{
    return (flags & (NAA_FLAG_ADJUST_BITRATE | NAA_FLAG_ADJUST_ENCODER)) != 0;
}


} // namespace

bool checkNAAConfig(const NAAConfig& config)
{
    // These limits give m_bottom <= m_middle < m_top, the order on which the level choice in
    // adjustEncode() rests.
    if (config.threshold < 1 || config.maxQueueDelay <= config.threshold || config.statSlot < 1000) {
        NAA_LOG(NAA_WARN, "Unbefitting param,maxQueueDelay:%d threshold:%d, statSlot%d\n", config.maxQueueDelay,
                config.threshold, config.statSlot);
        return false;
    }
    if (adjustsEncoder(config.flags) && config.resumeSlot < config.maxQueueDelay) {
        NAA_LOG(NAA_WARN, "Unbefitting param,resumeSlot:%d maxQueueDelay:%d\n", config.resumeSlot,
                config.maxQueueDelay);
        return false;
    }
    return true;
}

Memory::TSharedPtr<INAAPolicy> INAAPolicy::create(const UserInfo& user)
{
    CNAAPolicyImp* policy = new (std::nothrow) CNAAPolicyImp(user);
    if (policy == nullptr)
        return Memory::TSharedPtr<INAAPolicy>();
    // The owner takes the object before anything can fail, so an early release also runs the
    // destructor.
    Memory::TSharedPtr<INAAPolicy> owner(policy);
    NAAConfig config;
    CNAAManagerImp::instance()->getNAAConfig(config);
    // A refused configuration is only logged: the policy carries on with g_configDefault from its
    // constructor and still joins.
    if (policy->config(config) != 0)
        NAA_LOG(NAA_ERROR, "config failed.\n");
    // Joining comes after config(), so that adjustBufferSize() already sees a buffer size of the
    // policy's own and leaves it alone.
    CNAAManagerImp::instance()->join(policy);
    return owner;
}

Memory::TSharedPtr<INAAPolicy> INAAPolicy::create(const UserInfo& user, const Memory::TSharedPtr<IEncodeConfig>&)
{
    return create(user);
}

CNAAPolicyImp::CNAAPolicyImp(const UserInfo& user)
    : m_options(user), m_monitor(m_options), m_netInfoSignal(8), m_lockHelper(m_mutex), m_config(g_configDefault),
      m_queue(new CFrameQueue(m_options, kInitialQueueBytes))
{
    CNAAManagerImp::instance()->getBufferStrategy(m_strategy);
    computeThresholds();
    chooseDropMethod();
}

CNAAPolicyImp::~CNAAPolicyImp()
{
    // Leaving comes first: once it returns, the manager can no longer reach this object while its
    // members are torn down.
    CNAAManagerImp::instance()->leave(this);
    if (m_encodeAdjust && m_config.role == 0)
        m_encodeAdjust->restore();
}

// With threshold 2000 and maxQueueDelay 8000 the marks become 50, 2000, 5000 and 8000. m_low is
// held at or below the threshold so that the order of the marks survives small thresholds.
void CNAAPolicyImp::computeThresholds()
{
    const uint32_t threshold = static_cast<uint32_t>(m_config.threshold);
    if (threshold < m_low)
        m_low = threshold;
    m_bottom = threshold;
    m_middle = (threshold + static_cast<uint32_t>(m_config.maxQueueDelay)) / 2;
    m_top = static_cast<uint32_t>(m_config.maxQueueDelay);
}

void CNAAPolicyImp::chooseDropMethod()
{
    switch (m_strategy) {
    case BUFFER_STRATEGY_REALTIME:
        m_dropKind = DROP_REALTIME;
        // The limit is how many counted drops adjustEncode() tolerates before it considers a cut
        // even though the delay level has not risen.
        m_dropCountLimit = 4;
        break;
    case BUFFER_STRATEGY_FLUENCY: m_dropKind = DROP_FLUENCY; break;
    default:
        m_dropKind = DROP_DEFAULT;
        m_dropCountLimit = 2;
        break;
    }
    NAA_DEBUG(0x10, NAA_UI_FMT "BufferStrtegy:%d\n", NAA_UI_ARGS(this, userInfo()), static_cast<int>(m_strategy));
}

int CNAAPolicyImp::config(const NAAConfig& config)
{
    if (!checkNAAConfig(config)) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "checkNAAConfig(config)");
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    // The previous adjuster gives the encoder its settings back before a new one is built, so the
    // two do not overlap.
    if (m_encodeAdjust) {
        m_encodeAdjust->restore();
        m_encodeAdjust.reset();
    }
    if (adjustsEncoder(config.flags)) {
        m_encodeAdjust.reset(createObject<CEncodeAdjust>("CEncodeAdjust", static_cast<const CSharedOptions&>(m_options)));
        if (!m_encodeAdjust) {
            NAA_LOG(NAA_ERROR, NAA_UI_FMT "createObject<CEncodeAdjust> failed.\n", NAA_UI_ARGS(this, userInfo()));
            return -1;
        }
        // The bitrate flag is added even when the configuration asks only for
        // NAA_FLAG_ADJUST_ENCODER.
        if (!m_encodeAdjust->setPolicy(static_cast<int>(config.flags | NAA_FLAG_ADJUST_BITRATE)))
            return -1;
    }
    // Given in KiB: 2048 becomes 2097152 bytes. Zero leaves the size to the manager.
    if (config.bufferSize > 0)
        m_queue->adjustBufferSize(static_cast<uint32_t>(config.bufferSize) * 1024u);
    // Stored only after the encoder part has succeeded, so a failed call keeps the old
    // configuration and thresholds.
    m_config = config;
    computeThresholds();
    return 0;
}

// Periods are judged at these levels only, and they are the levels the drop methods see with a
// non-zero state.
bool CNAAPolicyImp::isReference(int level) const
{
    return level == 1 || (m_options.isEnabled(ALG_LGOP_REFI) && level == m_options.lgopRefiLevel());
}

int CNAAPolicyImp::pushFrame(FramePtr& frame)
{
    QueuedProc queued;
    const int result = pushLocked(frame, queued);
    // Raised once the lock is free: the sender it wakes takes the lock at once.
    if (queued)
        queued();
    return result;
}

int CNAAPolicyImp::pushLocked(FramePtr& frame, QueuedProc& queued)
{
    if (!frame) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "frame != NULL && m_frameQueue != NULL");
        return -1;
    }
    const int level = frame->getLevel();
    const uint32_t length = static_cast<uint32_t>(frame->length());
    NAA_DEBUG(0x10000, NAA_UI_FMT "push level:%d, size:%u, seq:%d\n", NAA_UI_ARGS(this, userInfo()), level, length,
              frame->getSequence());
    Infra::CGuard guard(m_mutex);
    // With no flags the policy is a plain queue: a frame that does not fit is refused, nothing is
    // dropped for it, and the rates are not recomputed.
    if (m_config.flags == 0) {
        m_monitor.inbound(length);
        if (m_queue->idleSize() >= length)
            return queueFrame(frame, queued);
        NAA_DEBUG(0x4, NAA_UI_FMT "Buffer full, level:%d, length:%d\n", NAA_UI_ARGS(this, userInfo()), level,
                  static_cast<int>(length));
        return -1;
    }
    if (level > 0) {
        const uint64_t pts = frame->getPts();
        const uint64_t delay = m_queue->delay(pts);
        int state = 0;
        if (isReference(level)) {
            // Starts the period at the first reference frame, and again when timestamps jump back;
            // the unsigned subtraction below would otherwise wrap to a huge value and judge at
            // once.
            if (m_lastJudgement == 0 || m_lastJudgement > pts)
                m_lastJudgement = pts;
            state = 1;
            // The period must be exceeded, not just reached. With statSlot 2000 and a judgement at
            // 10000, a reference frame at 12000 is passed over and one at 12040 is judged.
            if (pts - m_lastJudgement > static_cast<uint64_t>(m_config.statSlot)) {
                judge(pts, delay);
                state = 2;
            }
        }
        if ((m_config.flags & NAA_FLAG_DROP_FRAME) && m_congested && drop(delay, level, state) > 0)
            m_lastAction = pts;
    }
    // Counted before space is reserved, so refused frames still show up as encoder output.
    m_monitor.inbound(length);
    if (m_queue->reserveBufferSize(length, level) < 0) {
        // A full queue counts as congestion whatever the delay, which lets the next push drop
        // frames.
        m_congested = true;
        return -1;
    }
    return queueFrame(frame, queued);
}

int CNAAPolicyImp::queueFrame(FramePtr& frame, QueuedProc& queued)
{
    const int result = m_queue->pushFrame(frame);
    // Copied out because the caller runs it after unlocking, when setQueuedProc() may already have
    // replaced the member.
    queued = m_queuedProc;
    // Runs with m_mutex held; a callback that has to wait can release it through the lock helper.
    if (!m_syncProc.empty())
        m_syncProc(frame, m_lockHelper, userInfo());
    return result;
}

void CNAAPolicyImp::judge(uint64_t pts, uint64_t delay)
{
    m_lastJudgement = pts;
    // Reading the rates also starts a new measuring window, so a further call elsewhere would
    // shorten the period measured here.
    m_monitor.bandwidth(m_inRate, m_outRate, m_estRate);
    m_fps = m_monitor.getFps();
    if (delay > m_bottom)
        m_congested = true;
    NAA_DEBUG(0x8, NAA_UI_FMT "NL:%d:%u, In:%u, Out:%u, Est:%u, Fps:%u, Delay:%u, DC:%u\n",
              NAA_UI_ARGS(this, userInfo()), m_congested ? 1 : 0, static_cast<unsigned>(m_prevNetLevel), m_inRate,
              m_outRate, m_estRate, m_fps, static_cast<unsigned>(delay), m_dropCount);
    if (adjustsEncoder(m_config.flags))
        adjustEncode(pts, delay);
}

void CNAAPolicyImp::adjustEncode(uint64_t pts, uint64_t delay)
{
    // With marks 50, 2000, 5000 and 8000, delays of 30, 1200, 3000, 6000 and 9000 give levels 0 to
    // 4.
    const int level = delay < m_low ? 0 : delay < m_bottom ? 1 : delay < m_middle ? 2 : delay < m_top ? 3 : 4;
    NetInfo info = {m_outRate, static_cast<uint32_t>(delay), 0};
    // Under the fluency strategy drops count as an action of their own, so a raise has to wait a
    // full resume interval from here.
    if (m_strategy == BUFFER_STRATEGY_FLUENCY && m_dropCount != 0) {
        m_dropCount = 0;
        m_lastAction = pts;
    }
    if (delay != 0 || m_dropCount != 0) {
        // Nothing is done while the delay is low or no worse than last time and drops stay within
        // the limit. Going from level 2 to 3 passes on, a second 3 returns here, and level 4
        // passes on each time.
        if (level != 4 && (level < 2 || m_prevNetLevel >= level) && m_dropCount <= m_dropCountLimit) {
            m_prevNetLevel = level;
            return;
        }
        const bool risingInput = m_inRate > m_outRate;
        // A lower bitrate helps only if more comes in than goes out. With SVC a small excess is
        // ignored too: 1100 in against 1000 out gives 4, below 10. The ignored cut still moves
        // m_lastAction and so postpones the next raise.
        if (!risingInput || (m_options.isEnabled(ALG_SVC) && approximate(m_inRate, m_outRate, 10))) {
            NAA_DEBUG(0x1, NAA_UI_FMT "Decrease ignored,Out:%u, In:%u\n", NAA_UI_ARGS(this, userInfo()), m_outRate,
                      m_inRate);
            m_lastAction = pts;
            m_prevNetLevel = level;
            return;
        }
        info.method = 1;
        // A cut straight after a raise means the raise failed. If the output rate is again close
        // to that of the previous cut, the wait before the next raise grows by one slot, up to
        // ten; otherwise it returns to one.
        if (m_lastMethod == 2)
            m_resumeCount = approximate(m_lastBandwidth, m_outRate, 10) ? std::min<uint32_t>(m_resumeCount + 1, 10) : 1;
        m_lastBandwidth = m_outRate;
        m_prevNetLevel = level;
    } else {
        // Raising needs an empty delay, no counted drops and enough quiet time: a count of 3 with
        // resumeSlot 20000 asks for 60000 since the last action. A second raise in a row resets
        // the count to 1.
        if (pts - m_lastAction >= uint64_t(m_resumeCount) * static_cast<uint64_t>(m_config.resumeSlot)) {
            info.method = 2;
            if (m_lastMethod == 2)
                m_resumeCount = 1;
        }
        m_prevNetLevel = level;
        if (info.method == 0)
            return;
    }
    correctBandwidth(info);
    NAA_DEBUG(0x1, NAA_UI_FMT "NL:%d, Role:%d, BW:%u, Delay:%u, DC:%u, Method:%u, RC:%u\n",
              NAA_UI_ARGS(this, userInfo()), level, m_config.role, info.bandwidth, info.delay, m_dropCount,
              static_cast<unsigned>(info.method), m_resumeCount);
    // Handlers run under m_mutex and before the encoder is told. They get info by non-const
    // reference, so they can alter what notifyAdjust() receives.
    m_netInfoSignal(userInfo(), info);
    if (m_encodeAdjust && m_config.role == 0)
        m_encodeAdjust->notifyAdjust(info);
    m_lastAction = pts;
    m_lastMethod = info.method;
}

// Blends the measured output with the TCP estimate, trusting it less for a raise. Output 1000 and
// estimate 2000 give 1250 for a raise and 1500 for a cut. Without an estimate the output rate
// stands.
void CNAAPolicyImp::correctBandwidth(NetInfo& info)
{
    if (!m_options.isEnabled(ALG_ESTBW_TCP) || m_estRate == 0)
        return;
    if (info.method == 2)
        info.bandwidth = (3 * m_outRate) / 4 + m_estRate / 4;
    else if (info.method == 1)
        info.bandwidth = (m_outRate + m_estRate) / 2;
}

int CNAAPolicyImp::drop(uint64_t delay, int level, int state)
{
    switch (m_dropKind) {
    case DROP_REALTIME: return dropRealtime(level, state);
    case DROP_FLUENCY: return dropFluency(delay, level, state);
    default: return dropDefault(delay, level, state);
    }
}

// Acts on reference frames only, by how many are still queued. One is left alone unless SVC layers
// can go. For a level 1 frame, two or three lead to dropAbove(1), four or more to dropAbove(0).
// The drop count ends only when none is queued and the delay is down to m_low.
int CNAAPolicyImp::dropDefault(uint64_t delay, int level, int state)
{
    if (state == 0)
        return 0;
    uint32_t queued = m_queue->busyCount(level);
    if (m_options.isEnabled(ALG_LGOP_REFI))
        queued = m_queue->busyCount(1) + m_queue->busyCount(m_options.lgopRefiLevel());
    if (queued == 0) {
        if (delay <= m_low)
            m_dropCount = 0;
        return 0;
    }
    if (queued == 1)
        return m_options.isEnabled(ALG_SVC) ? dropAbove(m_options.svcLevel()) : 0;
    ++m_dropCount;
    return dropAbove(queued <= 3 ? level : level - 1);
}

// Ignores the delay. Each reference frame clears from its own level upwards, and m_dropCount
// counts the references in a row that really dropped something. Between references only a frame at
// exactly the SVC level triggers a drop.
int CNAAPolicyImp::dropRealtime(int level, int state)
{
    if (state == 0)
        return m_options.isEnabled(ALG_SVC) && level == m_options.svcLevel() ? dropAbove(level) : 0;
    const int dropped = dropAbove(level - 1);
    m_dropCount = dropped > 0 ? m_dropCount + 1 : 0;
    return dropped;
}

// Holds on to frames as long as it can: up to and including m_top only SVC layers go, and these
// drops are not counted.
int CNAAPolicyImp::dropFluency(uint64_t delay, int level, int state)
{
    if (state == 0 || delay < m_bottom)
        return 0;
    if (delay > m_top) {
        ++m_dropCount;
        return dropAbove(level - 1);
    }
    return m_options.isEnabled(ALG_SVC) ? dropAbove(m_options.svcLevel()) : 0;
}

int CNAAPolicyImp::popFrame(FramePtr& frame)
{
    int result;
    {
        Infra::CGuard guard(m_mutex);
        // An installed procedure replaces the queue as the source of frames. It is called with
        // m_mutex held, and its frames count as output just the same.
        if (!m_pushProc.empty()) {
            result = m_pushProc(frame);
            if (result < 0)
                return -1;
        } else {
            result = m_queue->popFrame(frame);
            if (result < 0)
                return -1;
        }
        if (!frame)
            return -1;
        m_monitor.outbound(static_cast<uint32_t>(frame->length()));
    }
    NAA_DEBUG(0x10000, NAA_UI_FMT "pop level:%d, size:%u, seq:%d\n", NAA_UI_ARGS(this, userInfo()), frame->getLevel(),
              static_cast<unsigned>(frame->length()), frame->getSequence());
    return result;
}

// Unlike popFrame(), this does not count the frame as sent.
int CNAAPolicyImp::getFrame(FramePtr& frame)
{
    Infra::CGuard guard(m_mutex);
    return m_queue->getFrame(frame);
}

void CNAAPolicyImp::setPushProc(const PushProc& proc)
{
    Infra::CGuard guard(m_mutex);
    // A procedure in place must be cleared with an empty one before another is accepted; until
    // then the call has no effect. setSyncProc() keeps the same rule but reports -1.
    if (proc.empty() || m_pushProc.empty())
        m_pushProc = proc;
}

void CNAAPolicyImp::setQueuedProc(const QueuedProc& proc)
{
    Infra::CGuard guard(m_mutex);
    m_queuedProc = proc;
}

int CNAAPolicyImp::setSyncProc(const SyncProc& proc)
{
    Infra::CGuard guard(m_mutex);
    if (!proc.empty() && !m_syncProc.empty())
        return -1;
    m_syncProc = proc;
    return 0;
}

unsigned CNAAPolicyImp::frameSize(int level)
{
    Infra::CGuard guard(m_mutex);
    return m_queue->busyCount(level);
}

unsigned CNAAPolicyImp::dataLength(int level)
{
    Infra::CGuard guard(m_mutex);
    return m_queue->busySize(level);
}

uint64_t CNAAPolicyImp::frameDelay()
{
    Infra::CGuard guard(m_mutex);
    // Measured against the clock, whereas pushLocked() measures against the timestamp of the
    // arriving frame.
    return m_queue->delay(Infra::CTime::getCurrentMilliSecond());
}

void CNAAPolicyImp::reset()
{
    Infra::CGuard guard(m_mutex);
    m_queue->reset();
    m_monitor.reset();
}

void CNAAPolicyImp::setUserData(const void* data)
{
    Infra::CGuard guard(m_mutex);
    m_userData = data;
}

void CNAAPolicyImp::setShieldLevel(int level)
{
    Infra::CGuard guard(m_mutex);
    m_queue->setShieldLevel(level);
}

// Both rates date from the last judged period and are 0 before the first.
void CNAAPolicyImp::getIOBitrate(int& in, int& out)
{
    Infra::CGuard guard(m_mutex);
    in = static_cast<int>(m_inRate);
    out = static_cast<int>(m_outRate);
}

void CNAAPolicyImp::getConfig(NAAConfig& config)
{
    Infra::CGuard guard(m_mutex);
    config = m_config;
}

unsigned CNAAPolicyImp::getFps()
{
    Infra::CGuard guard(m_mutex);
    return m_fps;
}

int CNAAPolicyImp::setAlgorithm(Algorithm alg, int state, void* arg, int argLen)
{
    Infra::CGuard guard(m_mutex);
    return m_options.setAlgorithm(alg, state, arg, argLen) ? 0 : -1;
}

int CNAAPolicyImp::setBufferStrategy(BufferStrategy strategy)
{
    Infra::CGuard guard(m_mutex);
    m_strategy = strategy;
    chooseDropMethod();
    return 0;
}

int CNAAPolicyImp::setNetInfoProc(const NetInfoProc& proc, bool attach)
{
    if (proc.empty()) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "!proc.empty()");
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    return attach ? m_netInfoSignal.attach(proc, decltype(m_netInfoSignal)::any) : m_netInfoSignal.detach(proc, false);
}

int CNAAPolicyImp::adjustBufferSize(uint32_t bytes)
{
    Infra::CGuard guard(m_mutex);
    // A size set in the configuration outranks the manager's share, and the call still reports
    // success.
    if (m_config.bufferSize > 0)
        return 0;
    m_queue->adjustBufferSize(bytes);
    return 0;
}

void CNAAPolicyImp::dump(int)
{
    Infra::CGuard guard(m_mutex);
    const UserInfo& ui = userInfo();
    NAA_LOG(NAA_INFO, NAA_UI_FMT "%d:%d:%d:%d:%d:%d\n", NAA_UI_ARGS(this, ui), static_cast<int>(m_config.flags),
            m_config.maxQueueDelay, m_config.threshold, m_config.statSlot, m_config.resumeSlot, m_config.role);
    NAA_LOG(NAA_INFO, NAA_UI_FMT "%d:%u:%d:%u:%u:%u:%u:%u:%u:%u:%u:%u:%u\n", NAA_UI_ARGS(this, ui),
            static_cast<int>(m_strategy), m_fps, m_prevNetLevel, m_inRate, m_outRate, m_estRate, m_low, m_bottom,
            m_middle, m_top, m_dropCount, m_dropCountLimit, m_resumeCount);
    m_options.dump();
    m_queue->dump();
}

} // namespace NetAutoAdaptor
} // namespace Velkor
