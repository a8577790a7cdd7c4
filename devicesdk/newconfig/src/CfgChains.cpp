// The handler chains: check the caller's structures, settle the restart
// value, ask the device which protocol it takes the configuration by, and
// try the routes in the order each family allows, falling back to older
// protocols where the retry rule and the text-protocol check let them.
#include "CfgChains.h"

#include <cstring>

#include "NewConfigLog.h"
#include "newconfig/OperateType.h"
#include "devicesdk/SdkCodes.h"

namespace {

const int kLogBadField = static_cast<int>(0x90000001);
const int kLogRouteFailed = static_cast<int>(0x90000003);

// A 32-bit field of structure `index`; 0 (unknown) where the caller's
// structures are too small to hold it, which is then never read.
int32_t fieldAt(const void* array, unsigned int index, unsigned int offset)
{
    const auto* base = static_cast<const unsigned char*>(array);
    uint32_t size = 0;
    memcpy(&size, base, sizeof size);
    int32_t value = 0;
    if (static_cast<uint64_t>(offset) + sizeof value <= size)
        memcpy(&value, base + static_cast<size_t>(index) * size + offset, sizeof value);
    return value;
}

class ChainRun {
public:
    ChainRun(CfgChainPeer& peer, const CfgChainRow& row, const CfgCall& call)
        : m_peer(peer), m_row(row), m_call(call), m_write(call.direction == 1)
    {
        if (!row.name) GetCmdByOpreateType(m_tableName, row.type);
    }

    int run()
    {
        const int checked = checkStructures();
        if (checked < 0) return checked;
        settleRestart();
        switch (m_row.chain) {
        case CfgChain::OsdTitle: return osdTitle();
        case CfgChain::JsonOnly: return jsonOnly();
        case CfgChain::EncodeG: return encodeG();
        case CfgChain::EncodeH: return encodeH();
        case CfgChain::EncodeJ: return encodeJ();
        case CfgChain::EncodeK: return encodeK();
        case CfgChain::EncodeL: return encodeL();
        case CfgChain::TitleM: return titleM();
        case CfgChain::VideoInP: return videoInP();
        case CfgChain::VideoInQ: return videoInQ();
        case CfgChain::ColourR: return colourR();
        case CfgChain::Secure: break;
        }
        return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }

private:
    // The blend or format type of every structure; 0 stops the request
    // before anything is sent. Also notes whether the legacy routes of the
    // titles may serve the whole request.
    int checkStructures()
    {
        if (m_row.check == CfgCheck::None) return 0;
        const unsigned int offset = m_row.check == CfgCheck::AudioFormatType ? 8 : 4;
        const char* buffer = m_write ? "pInBuffer" : "pOutBuffer";
        const char* field = m_row.check == CfgCheck::BlendType ? "emOsdBlendType" : "emFormatType";
        m_legacyAllowed = true;
        for (unsigned int i = 0; i < m_call.count; ++i) {
            const int32_t value = fieldAt(m_call.array, i, offset);
            if (value == 0) {
                NCFG_LOG(LOG_LEVEL_ERROR, kLogBadField, "input %s[%d].%s is unknown", buffer, static_cast<int>(i),
                         field);
                return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            }
            const bool legacy = value == 1 || (value == 6 && (m_row.flags & kCfgPreviewBlend));
            m_legacyAllowed = m_legacyAllowed && legacy;
        }
        return 0;
    }

    void settleRestart()
    {
        if (!m_write) return;
        if ((m_row.restart == CfgRestart::Passed || m_row.restart == CfgRestart::Zeroed) && m_call.restart)
            *m_call.restart = 0;
        const bool handed = m_row.restart == CfgRestart::Passed || m_row.restart == CfgRestart::Handed;
        m_restart = handed ? m_call.restart : nullptr;
    }

    const char* name() const { return m_row.name ? m_row.name : m_tableName; }

    int protocol(const char* name) { return m_peer.Protocol(m_call.login, m_call.direction, name, m_call.waitTime); }

    // One route; a failure is logged with the route's name unless `quiet`.
    int route(CfgRoute which, bool quiet = false)
    {
        CfgCall call = m_call;
        if (which == CfgRoute::IndexJson) call.count = 0; // its structure carries its own counts
        const int result = m_peer.Route(which, call, CfgRouteTakesRestart(which) ? m_restart : nullptr);
        if (result < 0 && !quiet)
            NCFG_LOG(LOG_LEVEL_ERROR, kLogRouteFailed, "call %s faild! error code is 0x%x", CfgRouteName(which),
                     static_cast<unsigned int>(result));
        return result;
    }

    int notSupported()
    {
        if (!(m_row.flags & kCfgSilent))
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NOT_OFFERED),
                     "The device is not support this config");
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }

    bool tryOlder(int error) { return m_peer.TryOlder(m_call.login, error); }
    bool f5(const char* name) { return m_peer.F5Config(m_call.login, name); }

    // Titles: the JSON route, then the legacy route where every structure
    // allows it, then (channel title) the text protocol.
    int osdTitle()
    {
        int answer = protocol(name());
        int result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        if (answer == 2) {
            result = route(CfgRoute::VideoWidget, true);
            if (result >= 0) return result;
            const unsigned int code = static_cast<unsigned int>(result);
            if (!tryOlder(result)) {
                NCFG_LOG(LOG_LEVEL_ERROR, kLogRouteFailed, "call ConfigVideoWidget failed! error code is 0x%x", code);
                return result;
            }
            NCFG_LOG(LOG_LEVEL_ERROR, kLogRouteFailed, "call ConfigVideoWidget faild! error code is 0x%x", code);
            answer = 0;
        }
        if (!m_legacyAllowed) return result;
        const bool textFallback = (m_row.flags & kCfgTextFallback) != 0;
        if (answer == 0) {
            result = route(m_row.route);
            if (result >= 0 || !textFallback || !f5("VideoWidget")) return result;
            answer = 1;
        }
        if (answer == 1 && textFallback) return route(CfgRoute::Encode);
        return result;
    }

    int jsonOnly()
    {
        if (protocol(name()) != 2) return notSupported();
        return route(m_row.route);
    }

    // The JSON route of the encode chains; `older` tells whether the chain
    // goes on as a legacy device.
    int encodeJson(bool& older)
    {
        older = false;
        const int result = route(CfgRoute::EncodeByF6);
        if (result >= 0) return result;
        if ((m_row.flags & kCfgCompression) && m_write && fieldAt(m_call.array, 0, 12) >= 6) {
            NCFG_LOG(LOG_LEVEL_ERROR, kLogBadField, "The device is not support this compression type.");
            return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        }
        older = tryOlder(result);
        return result;
    }

    // The protocol answer, and for 2 the encode JSON route: false when its
    // result stands, true when the chain goes on with `answer` (0 after a
    // failure the retry rule lets older routes take over).
    bool encodeAnswer(int& answer, int& result)
    {
        answer = protocol(name());
        if (answer != 2) return true;
        bool older = false;
        result = encodeJson(older);
        answer = 0;
        return older;
    }

    int encodeG()
    {
        int answer = 0, result = 0;
        if (!encodeAnswer(answer, result)) return result;
        if (answer == 0) {
            const int result = route(CfgRoute::CaptureCfg);
            if (result >= 0 || !f5("Encode")) return result;
            answer = 1;
        }
        if (answer == 1) return route(CfgRoute::Encode);
        return notSupported();
    }

    int encodeH()
    {
        const int answer = protocol(name());
        if (answer == 2) {
            const int result = route(CfgRoute::EncodeByF6);
            if (result >= 0 || !f5("Encode")) return result;
            return route(CfgRoute::Encode);
        }
        if (answer == 1) return route(CfgRoute::Encode);
        return notSupported();
    }

    int encodeJ()
    {
        int answer = 0, result = 0;
        if (!encodeAnswer(answer, result)) return result;
        if (answer == 0) return route(CfgRoute::CaptureCfg);
        return notSupported();
    }

    int encodeK()
    {
        int answer = 0, result = 0;
        if (!encodeAnswer(answer, result)) return result;
        if (answer == 0) {
            result = route(CfgRoute::SnapEnableCfg);
            if (result >= 0) {
                result = route(CfgRoute::CaptureCfg, true);
                if (result >= 0) return result;
            }
            if (!f5("Encode")) return result;
            answer = 1;
        }
        if (answer == 1) return route(CfgRoute::Encode);
        return notSupported();
    }

    // The snapshot timing has no JSON route: a JSON device that may not be
    // served by the older route is told so rather than answered with nothing.
    int encodeL()
    {
        int answer = protocol(name());
        if (answer == 2) {
            if (!tryOlder(0)) return notSupported();
            answer = 0;
        }
        if (answer == 0) return route(CfgRoute::CaptureCfg);
        return notSupported();
    }

    int titleM()
    {
        const int deviceType = m_peer.DeviceType(m_call.login);
        const bool videoIn = deviceType == 28 || deviceType == 31;
        const char* configName = videoIn ? m_row.otherName : name();
        const CfgRoute json = videoIn ? CfgRoute::VideoInOptionsJson : CfgRoute::JsonInfo;
        int answer = protocol(configName);
        if (answer == 2) {
            const int result = route(json);
            if (result >= 0 || !tryOlder(result)) return result;
            answer = 0;
        }
        if (answer == 0) return route(CfgRoute::VideoInOptionsBin);
        return notSupported();
    }

    // The camera-attribute question: true with `separate` telling whether
    // the device keeps one configuration per subject.
    bool cameraAttribute(bool& separate)
    {
        unsigned int flag = 1;
        if (m_peer.CameraAttribute(m_call.login, &flag, m_call.waitTime) != 1) return false;
        separate = flag == 1;
        return true;
    }

    int videoInP()
    {
        bool separate = false;
        if (!cameraAttribute(separate)) return notSupported();
        if (protocol(separate ? name() : m_row.otherName) != 2) return notSupported();
        return route(separate ? CfgRoute::JsonInfo : CfgRoute::VideoInOptionsJson);
    }

    int videoInQ()
    {
        bool separate = false;
        if (!cameraAttribute(separate)) return notSupported();
        int answer = protocol(separate ? name() : m_row.otherName);
        if (answer == 2) {
            const int result = route(separate ? CfgRoute::JsonInfo : CfgRoute::VideoInOptionsJson);
            if (result >= 0) return result;
            const bool mayRetry = !separate || (m_row.flags & kCfgRetryEitherJson);
            if (!mayRetry || !tryOlder(result)) return result;
            answer = 0;
        }
        if (answer == 0) return route(CfgRoute::VideoInOptionsBin);
        return notSupported();
    }

    int colourR()
    {
        int answer = protocol(name());
        if (answer == 2) {
            const int result = route(CfgRoute::JsonInfo);
            if (result >= 0) {
                bool separate = true;
                if (cameraAttribute(separate) && !separate) return route(CfgRoute::VideoInOptionsJson);
                return result;
            }
            if (!tryOlder(result)) return result;
            answer = 0;
        }
        if (answer == 0) {
            const int result = route(CfgRoute::VideoInColor);
            if (result >= 0 || !f5("VideoColor")) return result;
            answer = 1;
        }
        if (answer == 1) return route(CfgRoute::JsonInfoByF5);
        return notSupported();
    }

    CfgChainPeer& m_peer;
    const CfgChainRow& m_row;
    const CfgCall m_call;
    const bool m_write;
    bool m_legacyAllowed = false;
    int* m_restart = nullptr;
    char m_tableName[64] = {};
};

struct RouteInfo {
    const char* name;
    bool restart;
};

const RouteInfo kRoutes[] = {
    {"ConfigVideoWidget", true},       {"ConfigEncodeByF6", true},         {"ConfigCaptureCfg", false},
    {"ConfigSnapEnableCfg", false},    {"ConfigEncode", true},             {"ConfigVideoOSDCfg", false},
    {"ConfigJsonInfo", true},          {"ConfigVideoInOptionsJson", true}, {"ConfigVideoInOptionsBin", false},
    {"ConfigVideoInColor", false},     {"ConfigJsonInfoByF5", true},       {"ConfigIndexJson", true},
};

} // namespace

const char* CfgRouteName(CfgRoute route) { return kRoutes[static_cast<int>(route)].name; }

bool CfgRouteTakesRestart(CfgRoute route) { return kRoutes[static_cast<int>(route)].restart; }

int RunCfgChain(CfgChainPeer& peer, const CfgChainRow& row, CfgCall call) { return ChainRun(peer, row, call).run(); }
