#include "EncodeAdjust.h"

#include "../NAALog.h"
#include "NAAVideoEncIntra.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

enum { METHOD_DECREASE = 1, METHOD_INCREASE = 2, METHOD_RESTORE = 3 };

#define EA_UI NAA_UI_ARGS(this, userInfo())
#define REQUIRE(cond, failure)                          \
    do {                                                \
        if (!(cond)) {                                  \
            NAA_LOG(NAA_ERROR, "%s field.\n", #cond);   \
            return failure;                             \
        }                                               \
    } while (0)

} // namespace

// The worker thread "NAA_GroupManager".
class CGroupManager::CWorker : public Infra::CThread {
public:
    explicit CWorker(CGroupManager& manager) : Infra::CThread("NAA_GroupManager", 64), m_manager(manager) {}
    ~CWorker() override { destroyThread(); }
    void threadProc() override { m_manager.run(*this); }

private:
    CGroupManager& m_manager;
};

CEncodeAdjust::~CEncodeAdjust()
{
    if (m_adjustAlg)
        CGroupManager::instance()->leave(userInfo(), this);
}

bool CEncodeAdjust::setPolicy(int flags)
{
    if ((flags & (NAA_FLAG_ADJUST_BITRATE | NAA_FLAG_ADJUST_ENCODER)) == 0) {
        NAA_LOG(NAA_ERROR, NAA_UI_FMT "policy:%#x\n", EA_UI, static_cast<unsigned>(flags));
        return false;
    }
    m_videoEnc = Component::createComponentObject<INAAVideoEnc>(userInfo().ChannelId, userInfo().StreamType,
                                                                Component::ClassID::local,
                                                                Component::ServerInfo::none);
    if (m_videoEnc.get() == nullptr) {
        NAA_LOG(6, NAA_UI_FMT "Get Local INAAVideoEnc failed\n", EA_UI);
        // The built-in adapter drives the device's own encoder components,
        // which only a camera or recorder has.
        m_videoEnc = CNAAVideoEncIntra::instance(userInfo());
    }
    if (m_videoEnc.get() == nullptr) {
        NAA_LOG(NAA_ERROR, NAA_UI_FMT "Get INAAVideoEnc failed.\n", EA_UI);
        return false;
    }
    if (!m_adjustAlg && (flags & NAA_FLAG_ADJUST_BITRATE))
        m_adjustAlg.reset(new CBPSAdjustAlg(*m_options));
    if (m_adjustAlg && (flags & NAA_FLAG_ADJUST_ENCODER))
        m_adjustAlg.reset(new CFPSAdjustAlg(*m_options, m_adjustAlg.release()));
    if (!m_adjustAlg)
        return false;
    CGroupManager::instance()->join(userInfo(), this);
    return init();
}

namespace {

bool readRange(INAAVideoEnc& enc, const CSharedOptions& options, EncodeArgs& min, EncodeArgs& max)
{
    if (!enc.getFormatRange(min, max))
        return false;
    if (options.isEnabled(ALG_MIN_BITRATE_RATIO)) {
        const uint32_t floor = static_cast<uint32_t>(uint64_t(options.minBitrateRatio()) * max.BitRate / 100);
        if (min.BitRate < floor)
            min.BitRate = floor;
    }
    return true;
}

} // namespace

bool CEncodeAdjust::init()
{
    EncodeArgs min = {}, max = {};
    return readRange(*m_videoEnc.get(), *m_options, min, max) && m_adjustAlg->init(min, max) == 0;
}

bool CEncodeAdjust::update()
{
    EncodeArgs min = {}, max = {};
    return readRange(*m_videoEnc.get(), *m_options, min, max) && m_adjustAlg->update(min, max) == 0;
}

bool CEncodeAdjust::notifyAdjust(const NetInfo& info)
{
    REQUIRE(m_adjustAlg != NULL, false);
    CGroupManager::instance()->notifyAdjust(userInfo(), this, info);
    return true;
}

bool CEncodeAdjust::adjustable(const NetInfo& info)
{
    return CGroupManager::instance()->testAdjust(userInfo(), this, info);
}

bool CEncodeAdjust::executeAdjust(const NetInfo& info)
{
    REQUIRE(m_adjustAlg != NULL && m_videoEnc.get() != NULL, false);
    if (!update() || !adjustable(info))
        return false;
    EncodeArgs args = {};
    if (!m_videoEnc->getTemporaryFormat(args)) {
        NAA_LOG(NAA_ERROR, NAA_UI_FMT "getTmpFormat failed.\n", EA_UI);
        return false;
    }
    int result;
    switch (info.method) {
    case METHOD_DECREASE: result = m_adjustAlg->decrease(info.bandwidth, args); break;
    case METHOD_INCREASE: result = m_adjustAlg->increase(info.bandwidth, args); break;
    case METHOD_RESTORE: result = m_adjustAlg->restore(args); break;
    default: return true;
    }
    if (result != ADJUST_CHANGED)
        return true;
    NAA_DEBUG(0x1, NAA_UI_FMT "setTmpFormat,Method:%d, BPS:%u, FPS:%u\n", EA_UI, info.method, args.BitRate, args.FPS);
    return m_videoEnc->setTemporaryFormat(args);
}

int CEncodeAdjust::fidelity()
{
    REQUIRE(m_adjustAlg != NULL, 100);
    return m_adjustAlg->fidelity();
}

bool CEncodeAdjust::testForceSync()
{
    REQUIRE(m_adjustAlg != NULL, false);
    return m_options->isEnabled(ALG_FORCESYNC);
}

bool CEncodeAdjust::restore()
{
    REQUIRE(m_videoEnc.get() != NULL, false);
    CGroupManager::instance()->clearAdjust(userInfo(), this);
    NetInfo info = {0, 0, METHOD_RESTORE};
    if (!adjustable(info))
        return true; // the encoder is shared: the others keep their format
    REQUIRE(m_adjustAlg != NULL, false);
    if (!update())
        return false;
    EncodeArgs args = {};
    if (!m_videoEnc->getTemporaryFormat(args)) {
        NAA_LOG(NAA_ERROR, NAA_UI_FMT "getTmpFormat failed.\n", EA_UI);
        return false;
    }
    if (m_adjustAlg->restore(args) != ADJUST_CHANGED)
        return true;
    NAA_DEBUG(0x1, NAA_UI_FMT "restoreFormat.\n", EA_UI);
    return m_videoEnc->restorePresetFormat();
}

void CEncodeAdjust::dump()
{
    NAA_LOG(NAA_INFO, NAA_UI_FMT "Fidelity:% d\n", EA_UI, fidelity());
}

// Never destroyed: encoder adjusters leave it from the policies' ends,
// which the sending threads may reach while the process ends.
CGroupManager* CGroupManager::instance()
{
    static CGroupManager* const manager = new CGroupManager;
    return manager;
}

uint32_t CGroupManager::sourceKey(const UserInfo& user)
{
    return static_cast<uint32_t>(user.StreamType) << 16 | static_cast<uint32_t>(user.ChannelId);
}

bool CGroupManager::worst(const Group& group, CEncodeAdjust* ea)
{
    const int own = ea->fidelity();
    if (own == 0)
        return true;
    for (CEncodeAdjust* other : group)
        if (other->fidelity() < own)
            return false;
    return true;
}

namespace {

void append(std::vector<CEncodeAdjust*>& group, CEncodeAdjust* ea, int& index)
{
    index = static_cast<int>(group.size());
    group.push_back(ea);
}

// The last member takes the leaver's place; true when the group is now empty.
template <class Index>
bool removeFrom(std::vector<CEncodeAdjust*>& group, CEncodeAdjust* ea, Index index)
{
    const int at = ea->*index;
    if (at >= 0 && static_cast<size_t>(at) < group.size() && group[at] == ea) {
        group[at] = group.back();
        group[at]->*index = at;
        group.pop_back();
        ea->*index = -1;
    }
    return group.empty();
}

} // namespace

int CGroupManager::join(const UserInfo& user, CEncodeAdjust* ea)
{
    if (ea == nullptr) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "ea != NULL");
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    auto source = m_sources.find(sourceKey(user));
    if (source == m_sources.end()) {
        if (m_sources.empty()) {
            NAA_DEBUG(0x1, "obj:%p Create Thread for encode adjust.\n", static_cast<const void*>(this));
            m_worker.reset(new CWorker(*this));
            m_worker->createThread();
        }
        source = m_sources.emplace(sourceKey(user), Group()).first;
    }
    append(source->second, ea, ea->m_sourceIndex);
    append(m_users[user.Uid], ea, ea->m_userIndex);
    return 0;
}

void CGroupManager::waitNotExecuting(CEncodeAdjust* ea)
{
    // Called with the mutex held; it is released while waiting.
    while (m_executing == ea) {
        m_mutex.leave();
        Infra::CThread::sleep(5);
        m_mutex.enter();
    }
}

int CGroupManager::leave(const UserInfo& user, CEncodeAdjust* ea)
{
    if (ea == nullptr) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "ea != NULL");
        return -1;
    }
    std::unique_ptr<CWorker> ended;
    {
        Infra::CGuard guard(m_mutex);
        waitNotExecuting(ea);
        m_events.erase(ea);
        auto source = m_sources.find(sourceKey(user));
        if (source != m_sources.end() && removeFrom(source->second, ea, &CEncodeAdjust::m_sourceIndex)) {
            m_sources.erase(source);
            if (m_sources.empty()) {
                ended = std::move(m_worker);
                ended->cancelThread();
                m_semaphore.post();
            }
        }
        auto users = m_users.find(user.Uid);
        if (users != m_users.end() && removeFrom(users->second, ea, &CEncodeAdjust::m_userIndex))
            m_users.erase(users);
    }
    if (ended) {
        ended.reset(); // waits for the thread's end
        NAA_DEBUG(0x1, "obj:%p Destroy Thread for encode adjust.\n", static_cast<const void*>(this));
    }
    return 0;
}

bool CGroupManager::testAdjust(const UserInfo& user, CEncodeAdjust* ea, const NetInfo& info)
{
    Infra::CGuard guard(m_mutex);
    const void* self = this;
    auto users = m_users.find(user.Uid);
    if (users == m_users.end()) {
        NAA_LOG(NAA_FATAL, "obj:%p Uid group for channel:%d, stream:%d, uid:%d, is inexistent.\n", self,
                user.ChannelId, user.StreamType, user.Uid);
        return false;
    }
    if (info.method == METHOD_INCREASE && !worst(users->second, ea)) {
        NAA_DEBUG(0x1, NAA_UI_FMT " try to %d bitrate but failed.\n", NAA_UI_ARGS(ea, user), info.method);
        return false;
    }
    auto source = m_sources.find(sourceKey(user));
    if (source == m_sources.end()) {
        NAA_LOG(NAA_FATAL, "obj:%p Source group for channel:%d, stream:%d, uid:%d is inexistent.\n", self,
                user.ChannelId, user.StreamType, user.Uid);
        return false;
    }
    const bool allowed = info.method == METHOD_RESTORE    ? source->second.size() == 1
                         : info.method == METHOD_INCREASE ? worst(source->second, ea)
                                                          : true;
    if (!allowed)
        NAA_DEBUG(0x1, NAA_UI_FMT " try to %d bitrate but failed.\n", NAA_UI_ARGS(ea, user), info.method);
    return allowed;
}

int CGroupManager::notifyAdjust(const UserInfo&, CEncodeAdjust* ea, const NetInfo& info)
{
    Infra::CGuard guard(m_mutex);
    m_events[ea] = info;
    m_semaphore.post();
    return 0;
}

int CGroupManager::clearAdjust(const UserInfo&, CEncodeAdjust* ea)
{
    Infra::CGuard guard(m_mutex);
    m_events.erase(ea);
    waitNotExecuting(ea);
    return 0;
}

void CGroupManager::run(CWorker& worker)
{
    while (worker.looping()) {
        m_mutex.enter();
        m_executing = nullptr;
        if (m_events.empty()) {
            m_mutex.leave();
            m_semaphore.pend();
            continue;
        }
        CEncodeAdjust* ea = m_events.begin()->first;
        const NetInfo info = m_events.begin()->second;
        m_events.erase(m_events.begin());
        m_executing = ea;
        m_mutex.leave();
        ea->executeAdjust(info);
    }
    m_mutex.enter();
    m_executing = nullptr;
    m_mutex.leave();
}

void CGroupManager::dump()
{
    Infra::CGuard guard(m_mutex);
    const void* self = this;
    for (auto& users : m_users) {
        NAA_LOG(NAA_INFO, "obj:%p Uid Group === Uid:%d\n", self, users.first);
        for (CEncodeAdjust* ea : users.second)
            ea->dump();
    }
    for (auto& source : m_sources) {
        NAA_LOG(NAA_INFO, "obj:%p Src Group === Channel:%d, Stream:%d\n", self, int(source.first & 0xFFFF),
                int(source.first >> 16));
        for (CEncodeAdjust* ea : source.second)
            ea->dump();
    }
}

} // namespace NetAutoAdaptor
} // namespace Velkor

extern "C" void enableCapsNAAEncodeAdjust()
{
    static struct Registered {
        Velkor::NetAutoAdaptor::CEncodeAdjust::CFactory factory;
        Registered() { factory.registerFactory("CEncodeAdjust"); }
        ~Registered() { factory.unregisterFactory("CEncodeAdjust"); }
    } registered;
}

#undef EA_UI
#undef REQUIRE
