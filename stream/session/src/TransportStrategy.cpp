#include "StreamRuv/TransportStrategy.h"

#include <atomic>
#include <cstring>

#include "Infra/Time.h"
#include "NetAutoAdaptor/Assistance.h"
#include "StreamRuv/PrintLog.h"

namespace Velkor {
namespace StreamRuv {

using namespace NetAutoAdaptor;

class CTransportStrategyImpl {
public:
    // The encoder configuration used when the caller gives none: it answers
    // every question with -1.
    class CEncConfig : public IEncodeConfig {
    public:
        int getTmpConfig(void*) override { return -1; }
        int setTmpConfig(const void*) override { return -1; }
        int getBitrateRange(int&, int&) override { return -1; }
        int getConfig(void*) override { return -1; }
    };

    int type = 1;
    Memory::TSharedPtr<INAAPolicy> policy;
    Memory::TSharedPtr<CStreamChannel> channel;
    ChannelInfo info = ChannelInfo();
    CTransportStrategy::FrameProc frameProc;
    bool frameProcSet = false;
    bool initialised = false;
    // The receiving thread pauses while the frames' thread pushes.
    std::atomic<bool> started{false};
    std::atomic<bool> paused{false};
};

namespace {

bool s_naa_thread_init = false;
int s_userCounter = 0;

} // namespace

// Every operation but the static ones and setBufferStrategy needs init first.
#define REQUIRE_INIT(name, failure)                                                   \
    do {                                                                              \
        if (!m_impl->initialised) {                                                   \
            SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::" name ">>> not initialized.\n"); \
            return failure;                                                           \
        }                                                                             \
    } while (0)

int CTransportStrategy::globalInit(int threads, int threadArg1, int threadArg2, int slot)
{
    if (s_naa_thread_init) {
        SRLOG(SRLOG_INFO, "globalInit>>>  naa thread has been init already! \n");
        return 0;
    }
    if (CAssistance::setSlot(slot) != 0) {
        SRLOG(SRLOG_ERR, "globalInit>>>  CAssistance::setSlot failed. \n");
        return -1;
    }
    if (CAssistance::setThread(threadArg1, threadArg2) != 0) {
        SRLOG(SRLOG_ERR, "globalInit>>>  CAssistance::setThread failed. \n");
        return -1;
    }
    if (CAssistance::init(threads) != 0) {
        SRLOG(SRLOG_ERR, "globalInit>>>  CAssistance::init failed. \n");
        return -1;
    }
    s_naa_thread_init = true;
    SRLOG(SRLOG_INFO, "naa thread init success. s_naa_thread_init[%d].\n", 1);
    return 0;
}

void CTransportStrategy::globalDeInit()
{
    CAssistance::destroy();
    s_naa_thread_init = false;
}

CTransportStrategy::CTransportStrategy() : m_impl(new CTransportStrategyImpl) {}

CTransportStrategy::~CTransportStrategy()
{
    delete m_impl;
}

int CTransportStrategy::init(SrcMode mode, HandlePolicy policy, const UserInfo* user, IEncodeConfig* encoder)
{
    UserInfo info = UserInfo();
    if (user != nullptr) {
        info = *user;
    } else {
        info.ChannelId = __sync_add_and_fetch(&s_userCounter, 1);
        info.Uid = 1;
    }
    Memory::TSharedPtr<IEncodeConfig> encoderConfig(encoder != nullptr
                                                        ? encoder
                                                        : static_cast<IEncodeConfig*>(
                                                              new CTransportStrategyImpl::CEncConfig));
    m_impl->policy = INAAPolicy::create(info, encoderConfig);
    if (!m_impl->policy) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::init>>>create naa object failed.\n");
        return -1;
    }
    m_impl->channel = CStreamChannel::create(m_impl->policy);
    if (!m_impl->channel) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::init>>>create StreamChannel failed\n");
        return -1;
    }
    m_impl->initialised = true;
    ConfigStreamSendStrategy preset = {1, 0, 0, 8192, 0};
    if (setTransStrategy(preset) == -1) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::init>>> setTransStrategy failed.\n");
        return -1;
    }
    ChannelInfo channel = ChannelInfo();
    channel.HandlePolicy = policy;
    channel.SrcMode = mode;
    channel.SendMode = policy == 0 ? 1 : 0;
    SRLOG_OBJ(SRLOG_INFO, "chn_info.hdlPolicy=%d , chn_info.sendMode=%d\n", static_cast<int>(policy),
              channel.SendMode);
    if (setChannelStrategy(channel) != 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::init>>> setChannelStrategy failed.\n");
        return -1;
    }
    return 0;
}

int CTransportStrategy::setTransStrategy(ConfigStreamSendStrategy& strategy)
{
    REQUIRE_INIT("setTransStrategy", -1);
    NAAConfig config;
    switch (strategy.type) {
    case 1: config = g_configDefault; break;
    case 2: config = g_configFluency; break;
    case 3: config = g_configRealtime; break;
    case 4: config = g_configQuality; break;
    case 5: config = g_configDefault; break;
    default:
        SRLOG_OBJ(SRLOG_ERR, "User option StreamStrategy is not define,optionStrategy:%d!\n", strategy.type);
        strategy.type = 1;
        config = g_configDefault;
        break;
    }
    if (strategy.type == 5) {
        // The record's four words replace the preset's first 16 bytes.
        std::memcpy(&config, &strategy.flags, 16);
    } else {
        config.flags |= static_cast<uint32_t>(strategy.flags);
        config.bufferSize = strategy.size;
    }
    const int result = configTransStrategy(config);
    if (result != -1)
        m_impl->type = strategy.type;
    return result;
}

int CTransportStrategy::configTransStrategy(const NAAConfig& config)
{
    REQUIRE_INIT("configTransStrategy", -1);
    return m_impl->policy->config(config);
}

int CTransportStrategy::setChannelStrategy(const ChannelInfo& info)
{
    REQUIRE_INIT("setChannelStrategy", -1);
    m_impl->info = info;
    return m_impl->frameProcSet ? m_impl->channel->config(info, m_impl->frameProc) : 0;
}

int CTransportStrategy::setFrameCallback(const FrameProc& proc)
{
    REQUIRE_INIT("setFrameCallback", -1);
    const int result = m_impl->channel->config(m_impl->info, proc);
    if (result != 0)
        return result;
    m_impl->frameProc = proc;
    m_impl->frameProcSet = true;
    return 0;
}

int CTransportStrategy::setPushFrameProc(const PushFrameProc& proc)
{
    REQUIRE_INIT("setPushFrameProc", -1);
    if (m_impl->started && !m_impl->paused) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::setPushFrameProc>>> set when channel is not start or paused.\n");
        return -1;
    }
    m_impl->policy->setPushProc(proc);
    return 0;
}

int CTransportStrategy::setBandWidthProc(const BandWidthProc& proc)
{
    REQUIRE_INIT("setBandWidthProc", -1);
    m_impl->policy->setBandwidthHandler(proc);
    return 0;
}

int CTransportStrategy::pushFrame(Memory::TSharedPtr<IMediaFrame>& frame)
{
    REQUIRE_INIT("pushFrame", -1);
    if (m_impl->started) {
        if (!frame)
            return m_impl->policy->pushFrame(frame); // refused, with the engine's message
        if (frame->getLevel() == 0)
            frame->setLevel(1);
        frame->setPts(Infra::CTime::getCurrentMilliSecond());
        return m_impl->policy->pushFrame(frame);
    }
    if (m_impl->paused)
        return -1;
    SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::pushFrame>>> channel is not start.\n");
    return -1;
}

int CTransportStrategy::setAlgorithm(int algorithm)
{
    REQUIRE_INIT("setAlgorithm", -1);
    if (algorithm < 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::setAlgorithm>>> invalid parameter.\n");
        return -1;
    }
    if (algorithm == ALG_LGOP_REFI) {
        int level = 2;
        m_impl->policy->setAlgorithm(ALG_LGOP_REFI, 1, &level, 4);
    } else {
        m_impl->policy->setAlgorithm(algorithm);
    }
    return 0;
}

int CTransportStrategy::setFrameShieldLevel(int level)
{
    REQUIRE_INIT("setFrameShieldLevel", -1);
    if (level <= 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::setFrameShieldLevel>>> invalid parameter.\n");
        return -1;
    }
    m_impl->policy->setShieldLevel(level);
    return 0;
}

int CTransportStrategy::setBufferStrategy(int strategy)
{
    // No initialisation check here, but no policy means nothing to set.
    if (!m_impl->policy)
        return -1;
    return m_impl->policy->setBufferStrategy(static_cast<BufferStrategy>(strategy));
}

int CTransportStrategy::setUserData(const void* data)
{
    REQUIRE_INIT("setUserData", -1);
    if (data == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::setUserData>>> invalid parameter.\n");
        return -1;
    }
    m_impl->policy->setUserData(data);
    return 0;
}

const void* CTransportStrategy::getUserData()
{
    REQUIRE_INIT("getUserData", nullptr);
    return m_impl->policy->getUserData();
}

int CTransportStrategy::getTransStrategy()
{
    REQUIRE_INIT("getTransStrategy", -1);
    return m_impl->type;
}

int CTransportStrategy::start()
{
    REQUIRE_INIT("Start", -1);
    if (m_impl->channel->start(m_impl->channel) != 0) {
        m_impl->started = false;
        return -1;
    }
    m_impl->started = true;
    m_impl->paused = false;
    return 0;
}

int CTransportStrategy::pause()
{
    REQUIRE_INIT("Pause", -1);
    if (!m_impl->started) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportStrategy::Pause>>> channel is not start.\n");
        return -1;
    }
    if (m_impl->channel->pause() != 0) {
        m_impl->paused = false;
        return -1;
    }
    m_impl->paused = true;
    m_impl->started = false;
    return 0;
}

int CTransportStrategy::close()
{
    REQUIRE_INIT("close", -1);
    return m_impl->channel->close();
}

int CTransportStrategy::resetbuffer()
{
    REQUIRE_INIT("resetbuffer", -1);
    m_impl->policy->reset();
    SRLOG_OBJ(SRLOG_INFO, "resetbuffer \n");
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor

#undef REQUIRE_INIT
