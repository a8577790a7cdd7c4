// The server's debug console command "rtsp" and the configuration dump.
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"

#include "Manager/DeviceComponent.h"
#include "Manager/IConsole.h"
#include "StreamRuv/FrameState.h"
#include "StreamRuv/StreamDebugPoint.h"

#include "../../StreamSource/StreamSourceBase.h"
#include "RtspRuv.h"
#include "Infra/ConsoleLog.h"
#include "ServerLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "CheckedText.h"

#define RUVLOG_PATH "Rtsp/Server/RtspServiceLoader"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kThresholdFields = 7;

const char* const kUsage[] = {
    "rtsp -p [file] [function] : Open file or funtion print ",
    "rtsp -v                   : Show streamsvr and streamapp version  ",
    "rtsp -s [stream]          : Open [stream] print, stream support "
    "[live][vod][evod][talksink][rlive][qmuti][client] ",
    "rtsp -l [level]           : Set log print level(Default level info, 1-open print, 2-debug, 4-info, 5-warn, "
    "6-error, 7-close print) ",
    "rtsp -c                   : Dump rtsp config  ",
    "rtsp -n [detail]          : Dump rtsp sessions, detail-1, dump detail url info ",
    "rtsp -w [content] [direct]: Save stream file, content[cam/realmonitor?...] direct[/home]",
    "rtsp -b [choice]\t\t  : Begin or end save stream file, 1---begin, other---end",
    "rtsp -f [arg]             : eg: rtsp -f open:  opend fstat debug ",
    "                                rtsp -f close: close fstat debug ",
    "                                rtsp -f /home: directory[/home] will create a file to write fstat, "
    "directory[//] will close to write ",
    "                                rtsp -f 20 20 40 40 50 60: set the threshold of fstat ",
    "rtsp -u [config] \t\t  : Set RtspRuvConfigUdpSendStrategy(StrategyNone-0, StrategyUniform-1)",
};

// The sources' trace filters by the names the console knows them by.
const struct {
    const char* stream;
    const char* file;
} kStreamFilters[] = {
    {"live", "LocalLiveStreamSource"},   {"vod", "LocalVodStreamSource"},
    {"evod", "QXEncryptVodStreamSource"}, {"talksink", "LocalOnvifTalkStreamSink"},
    {"rlive", "RemoteLiveStreamSource"},  {"qmuti", "QuickMulticast"},
    {"client", "DataSink"},
};

void printUsage()
{
    Infra::printConsole(4, "%s\n", std::string(89, '-').c_str());
    Infra::printConsole(4, "rtsp command usage:\n");
    for (const char* line : kUsage) {
        Infra::printConsole(4, "%s\n", line);
    }
}

template <class Proc>
int emptyFlag(const Proc& proc)
{
    return proc.empty() ? 1 : 0;
}

// "rtsp -f 20 20 40": seven fields, those not given or not above 0 read "0".
std::string thresholdFields(Manager::IConsole::IOptions& options)
{
    std::string fields;
    for (int i = 0; i < kThresholdFields; ++i) {
        const char* argument = options.getArgument(i);
        const bool usable = argument != nullptr && CheckedText::IntOf(argument) > 0;
        fields += (i > 0 ? "|" : "") + std::string(usable ? argument : "0");
    }
    return fields;
}
} // namespace

void CRtspServiceLoader::attachConsole()
{
    Component::TComPtr<Manager::IConsole> console = Manager::getDeviceComponent<Manager::IConsole>();
    if (console) {
        console->attach("rtsp", "rtsp operate!", Manager::IConsole::Proc(&CRtspServiceLoader::onConsole, this));
    }
}

int CRtspServiceLoader::restart_rtspsvr(int port)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "restart rtsp service now,rtsp_port=%d\n", port);
    stop(false);
    return start(port) == 0 ? 0 : -1;
}

void CRtspServiceLoader::SetFrameStatParm(int kind, void* value)
{
    if (kind == StreamRuv::CFrameState::fstatEnable) {
        publishConfig();
    }
    StreamRuv::CFrameState::SetFrameStatParm(static_cast<StreamRuv::CFrameState::fstatParamConfig>(kind), value);
}

int CRtspServiceLoader::onConsole(int argc, char** /*argv*/)
{
    Component::TComPtr<Manager::IConsole> console = Manager::getDeviceComponent<Manager::IConsole>();
    if (!console) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "rtsp::consolePtr is NULL!\n");
        return 0;
    }
    Manager::IConsole::IOptions* options = console->getOptions();
    if (options == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "rtsp::pArg is NULL!\n");
        return 0;
    }
    const int option = argc > 0 ? options->getOption() : -1;
    if (option < 0) {
        printUsage();
        return 0;
    }
    const char* first = options->getArgument(0);
    const char* second = options->getArgument(1);
    switch (option) {
    case 'p':
        Infra::printConsole(4, "__FUNCTION__=%s, argc=%d, \n", "onConsole", argc);
        if (first != nullptr) {
            Infra::printConsole(4, "Debugfile=%s \n", first);
        }
        if (second != nullptr) {
            Infra::printConsole(4, "Debugproc=%s \n", second);
        }
        gStreamDebugPoint.set(first != nullptr ? first : "", second != nullptr ? second : "");
        Infra::printConsole(4, "Debugfile=%s, Debugproc=%s \n", gStreamDebugPoint.file, gStreamDebugPoint.function);
        break;
    case 'v':
        StreamRuv::RegisterStreamRuvVersion();
        RegisterStreamAppVersion();
        break;
    case 's': {
        // The function filter stays; set() must not copy it onto itself.
        const std::string function = gStreamDebugPoint.function;
        if (first == nullptr) {
            Infra::printConsole(4, "close stream print. ");
            gStreamDebugPoint.set("", function.c_str());
            break;
        }
        Infra::printConsole(4, "stream = %s \n", first);
        for (const auto& filter : kStreamFilters) {
            if (strcmp(first, filter.stream) == 0) {
                gStreamDebugPoint.set(filter.file, function.c_str());
            }
        }
        break;
    }
    case 'l': {
        const int level = first != nullptr ? CheckedText::IntOf(first) : 0;
        if (level >= 2 && level <= 6) {
            Infra::printConsole(4, "loglevel = %d. \n", level);
            StreamRuv::CPrintLog::instance()->setLevel(level);
        } else if (level >= 7) {
            Infra::printConsole(4, "close console print ");
            StreamRuv::CPrintLog::instance()->setConsoleLog(false);
        } else {
            Infra::printConsole(4, "open console print ");
            StreamRuv::CPrintLog::instance()->setConsoleLog(true);
        }
        break;
    }
    case 'c':
        DumpConfig();
        break;
    case 'n': {
        Infra::CGuard guard(m_listenerMutex);
        if (rtspRuv != nullptr) {
            rtspRuv->dumpsessions(first != nullptr && CheckedText::IntOf(first) == 1 ? 1 : 0);
        }
        break;
    }
    case 'w':
        if (!CStreamSource::SetWriteConfig(first, second)) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Args error\n");
        }
        break;
    case 'b':
        CStreamSource::SetWriteOption(first != nullptr && CheckedText::IntOf(first) == 1);
        break;
    case 'f':
        if (first != nullptr && argc >= 2 && argc <= 8) {
            static int enabled = 1;
            if (strcmp(first, "open") == 0) {
                SetFrameStatParm(StreamRuv::CFrameState::fstatEnable, &enabled);
            } else if (strcmp(first, "close") == 0) {
                SetFrameStatParm(StreamRuv::CFrameState::fstatEnable, nullptr);
            } else if (first[0] == '/') {
                SetFrameStatParm(StreamRuv::CFrameState::fstatDirectory, const_cast<char*>(first));
            } else {
                std::string fields = thresholdFields(*options);
                SetFrameStatParm(StreamRuv::CFrameState::fstatWarning, &fields[0]);
            }
        }
        break;
    case 'u':
        if (first != nullptr) {
            const int config = CheckedText::IntOf(first);
            if (config == 1) {
                Infra::printConsole(4, " RtspRuvConfigUdpSendStrategy config StrategyUniform  config = %d \n", config);
            } else if (config == 0) {
                Infra::printConsole(4, " RtspRuvConfigUdpSendStrategy config StrategyNone  config = %d \n", config);
            } else {
                Infra::printConsole(2, " RtspRuvConfigUdpSendStrategy error config = %d (config must be 0 or 1) \n", config);
            }
            if (config == 0 || config == 1) {
                Infra::CGuard guard(m_configMutex);
                sessionConfig.udpSendStrategy = config;
            }
            publishConfig();
        }
        break;
    default:
        break;
    }
    return 0;
}

void CRtspServiceLoader::DumpConfig()
{
    Infra::CGuard guard(m_configMutex);
    const SessionConfig& cfg = sessionConfig;
    Infra::printConsole(4, "RtspRuvConfigStartChannel: %d \n", startChannel);
    // The key itself never leaves the record.
    Infra::printConsole(4, "RtspRuvConfigKOVREncrypt : level:%d, alg:%d, keyType:%d, keyLen:%d, unvarnished:%d \n",
                   encryptConfig.encryptLevel, encryptConfig.qxEncryptAlg, encryptConfig.keyExchangeType,
                 encryptConfig.pskLen, int(encryptConfig.dataUnvarnished));
    Infra::printConsole(4, "RtspRuvConfigNeedRtcp     : %d \n", int(cfg.needRtcp));
    Infra::printConsole(4, "RtspRuvConfigTcpSndBufLen : %d \n", cfg.tcpSndBufLen);
    Infra::printConsole(4, "RtspRuvConfigTcpRcvBufLen : %d \n", cfg.tcpRcvBufLen);
    Infra::printConsole(4, "RtspRuvConfigRtspAuthType        (None-0, Basic-1, Digest-2, Alter-3) : %d \n", cfg.rtspAuthType);
    Infra::printConsole(4, "RtspRuvConfigRtspOverHttpAuthType(None-0, Basic-1, Digest-2, Alter-3) : %d \n", cfg.httpAuthType);
    Infra::printConsole(4, "RtspRuvConfigOnvifAuthType       (None-0, Basic-1, Digest-2, Alter-3) : %d \n", cfg.onvifAuthType);
    Infra::printConsole(4, "RtspRuvConfigRtspMsgProc   : empty(%d) \n", emptyFlag(cfg.rtspMsgProc));
    Infra::printConsole(4, "RtspRuvConfigRtspMsgPreProc: empty(%d) \n", emptyFlag(cfg.rtspMsgPreProc));
    Infra::printConsole(4, "RtspRuvConfigExtUrlMapProc : empty(%d) \n", emptyFlag(extUrlMapProc));
    Infra::printConsole(4, "RtspRuvConfigUdpSendStrategy(StrategyNone-0, StrategyUniform-1): %d \n", cfg.udpSendStrategy);
    Infra::printConsole(4, "RtspRuvConfigOnvifPlaybackSdpProc: %p \n", onvifPlaybackSdpProc);
    Infra::printConsole(4, "RtspRuvConfigPlaybackBlock(NotUsed-0, Used-1):  %d \n", int(cfg.playbackBlock));
    Infra::printConsole(4, "RtspRuvConfigSendFrameEventProc:   %d \n", cfg.sendFrameEventFlags);
    Infra::printConsole(4, "RtspRuvConfigOnvifRecvInterval: %d \n", cfg.onvifRecvInterval);
    Infra::printConsole(4, "RtspRuvConfigSubcribeRtspState: %#x \n", unsigned(cfg.subscribeRtspState));
    Infra::printConsole(4, "RtspRuvConfigChannelAuth         (Close-0, Unclose-else)    : %d \n", int(cfg.channelAuth));
    Infra::printConsole(4, "RtspRuvConfigAuthHookProc : %p \n", cfg.authHookProc);
    Infra::printConsole(4, "m_time_zone               : %d \n", ntpConfig.timeZone);
    Infra::printConsole(4, "maxConns                  : %d \n", cfg.maxConns);
    Infra::printConsole(4, "authCreateProc            : empty(%d) \n", emptyFlag(cfg.authCreateProc));
    Infra::printConsole(4, "keepAliveTimeout          : %d \n", cfg.keepAliveTimeout);
    Infra::printConsole(4, "RtspRuvConfigSendKeepAliveEnable  : %d \n", int(cfg.sendKeepAliveEnable));
    Infra::printConsole(4, "mtu          \t\t\t  : %d \n", cfg.mtu);
    Infra::printConsole(4, "streamsendstrategy_cfg:\n");
    Infra::printConsole(4, "    optionStrategy: %d \n", cfg.streamsendstrategy_cfg.type);
    Infra::printConsole(4, "    policy        : %d \n", cfg.streamsendstrategy_cfg.flags);
    Infra::printConsole(4, "    maxQueueDelay : %d \n", cfg.streamsendstrategy_cfg.extra1);
    Infra::printConsole(4, "    maxDataLength : %d \n", cfg.streamsendstrategy_cfg.size);
    Infra::printConsole(4, "    threshold     : %d \n", cfg.streamsendstrategy_cfg.extra2);
    int streamType = 0;
    memcpy(&streamType, cfg.mediaflow, sizeof(streamType));
    Infra::printConsole(4, "mediaflow,      streamtype:%#x \n", unsigned(streamType));
    Infra::printConsole(4, "RtspRuvConfigUrlMapProc   : empty(%d) \n", emptyFlag(cfg.urlMapProc));
    Infra::printConsole(4, "RtspRuvConfigSrcTypeProc  : empty(%d) \n", emptyFlag(cfg.srcTypeProc));
    Infra::printConsole(4, "RtspRuvConfigUrlParserProc: empty(%d) \n", emptyFlag(cfg.urlParserProc));
    Infra::printConsole(4, "sndbuf_len[%d]:%d\t\n", 0, cfg.sndbuf_len);
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
