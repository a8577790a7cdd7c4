// Channel counts of a device by direction, and its multi-playback split modes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "Utils/Utils_StrParser.h"
#include "config/DevConfig.h"
#include "config/DevStateTypes.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "manager/SpecialChannels.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ProductDefinition.h"
#include "rpc/ReqPublicParam.h"
#include "CheckedText.h"

namespace {
const int kTvQuery = 5;
const int kSplitModesQuery = 349;

void setBoth(int& max, int& current, int value) { max = current = value; }

// Asks one of the logic-device manager's counts when the device offers the
// method: 1 when the counts were filled, 0 when the method is not offered,
// or the exchange's error.
int askLogicDeviceManager(CMatrixFunMdl& matrix, afk_device_s* device, CReqLogicDevMgrGetChannels& request,
                          tagNET_CHN_COUNT_INFO& counts, int waitTime)
{
    const long login = reinterpret_cast<long>(device);
    if (!matrix.IsMethodSupported(login, request.GetMethod().c_str(), waitTime)) return 0;
    const tagReqPublicParam pub = GetReqPublicParam(login, 0, kJsonRpcChannelKind);
    request.SetRequestInfo(pub);
    const int result = matrix.BlockCommunicate(device, &request, static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8),
                                               waitTime, 10240, nullptr, 0, 1);
    if (result < 0) return result;
    counts = request.stuCountInfo;
    return 1;
}

} // namespace

int CDevConfig::GetChannelCountInfo(afk_device_s* device, tagNET_DEV_CHN_COUNT_INFO& counts, int waitTime)
{
    memset(&counts, 0, sizeof counts);
    counts.dwSize = sizeof counts;
    counts.stuVideoIn.dwSize = counts.stuVideoOut.dwSize = sizeof(tagNET_CHN_COUNT_INFO);
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    if (!matrix) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);

    CReqLogicDevMgrGetVideoInChn inputs;
    const int inputsDone = askLogicDeviceManager(*matrix, device, inputs, counts.stuVideoIn, waitTime);
    if (inputsDone < 0) return inputsDone;
    CReqLogicDevMgrGetVideoOutChn outputs;
    const int outputsDone = askLogicDeviceManager(*matrix, device, outputs, counts.stuVideoOut, waitTime);
    if (outputsDone < 0) return outputsDone;
    if (inputsDone && outputsDone) return 0;

    auto definition = std::make_unique<tagQX_PRODUCTION_DEFNITION>();
    definition->dwSize = sizeof *definition;
    const int defined = matrix->QueryProductionDefinition(reinterpret_cast<long>(device), definition.get(), waitTime);
    tagNET_CHN_COUNT_INFO& in = counts.stuVideoIn;
    tagNET_CHN_COUNT_INFO& out = counts.stuVideoOut;
    if (defined >= 0) {
        if (!inputsDone) {
            setBoth(in.nMaxTotal, in.nCurTotal, definition->nVideoInChannels + definition->nRemoteDecChannels);
            setBoth(in.nMaxLocal, in.nCurLocal, definition->nVideoInChannels);
            setBoth(in.nMaxRemote, in.nCurRemote, definition->nRemoteDecChannels);
        }
        if (!outputsDone) {
            setBoth(out.nMaxTotal, out.nCurTotal, definition->nVideoOutChannels);
            setBoth(out.nMaxLocal, out.nCurLocal, definition->nVideoOutChannels);
        }
        return 0;
    }
    if (defined != static_cast<int>(CLIENT_ERR_NOT_OFFERED)) return defined;

    // The oldest devices: the counts their login reported and the TV count.
    if (!inputsDone) {
        const int total = device->channelcount(device);
        int remote = 0;
        device->get_info(device, 63, &remote);
        setBoth(in.nMaxTotal, in.nCurTotal, total);
        setBoth(in.nMaxRemote, in.nCurRemote, remote);
        setBoth(in.nMaxLocal, in.nCurLocal, total - remote);
    }
    if (outputsDone) return 0;
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    std::vector<char> reply(4096);
    int received = 0;
    if (decoder &&
        static_cast<int>(decoder->SysQueryInfo(reinterpret_cast<long>(device), kTvQuery, nullptr, reply.data(),
                                               static_cast<int>(reply.size()) - 1, &received, waitTime)) >= 0 &&
        received > 0) {
        char value[32] = {};
        if (GetProtocolValue(reply.data(), "TvNum:", "\r\n", value, sizeof value)) {
            const int tvs = CheckedText::IntOf(value);
            setBoth(out.nMaxTotal, out.nCurTotal, tvs);
            setBoth(out.nMaxLocal, out.nCurLocal, tvs);
        }
    }
    return 0;
}

int CDevConfig::GetMultiPlaybackSplitCap(afk_device_s* device, tagNET_MULTIPLAYBACK_SPLIT_CAP* caps, int* returned,
                                         int waitTime)
{
    if (!device || !caps || !caps->dwSize) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    char reply[256] = {};
    int received = 0;
    const int result = static_cast<int>(decoder->SysQueryInfo(reinterpret_cast<long>(device), kSplitModesQuery, nullptr,
                                                              reply, sizeof reply - 1, &received, waitTime));
    if (result < 0) return result;
    if (received <= 0 || reply[0] == '\0') {
        SDK_LOG(0, static_cast<int>(0x90000020), "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    tagNET_MULTIPLAYBACK_SPLIT_CAP modes{};
    modes.dwSize = sizeof modes;
    char value[128] = {};
    if (GetProtocolValue(reply, "SupportMode:", "\r\n", value, sizeof value)) {
        CStrParse parts;
        parts.setSpliter(",");
        if (!parts.Parse(value)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        modes.nModeNumber = static_cast<int>(std::min<size_t>(parts.Size(), 32));
        for (int i = 0; i < modes.nModeNumber; ++i) modes.nSliptMode[i] = static_cast<int>(parts.getValue(i));
    }
    // Copied as far as both records reach, member by member.
    const uint32_t reach = std::min<uint32_t>(caps->dwSize, sizeof modes);
    if (reach >= offsetof(tagNET_MULTIPLAYBACK_SPLIT_CAP, nModeNumber))
        memcpy(caps->nSliptMode, modes.nSliptMode, sizeof modes.nSliptMode);
    if (reach >= sizeof modes) caps->nModeNumber = modes.nModeNumber;
    if (returned) *returned = static_cast<int>(caps->dwSize);
    return 0;
}

int CDevConfig::GetDevConfig_PicInPicChn(afk_device_s* device, unsigned int* channels, int capacity, int* count,
                                         int waitTime)
{
    if (!channels || !count || capacity < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(channels, 0, static_cast<size_t>(capacity) * sizeof *channels);
    *count = 0;
    const int result = m_pManager->GetPicInPicAblity(device, waitTime);
    if (result < 0) return result;
    afk_special_channel list;
    device->get_info(device, 80, &list);
    if (list.nChannel < 1) return result;
    for (const int64_t entry : list.vecEntries) {
        if (*count >= capacity) break;
        const uint64_t bits = static_cast<uint64_t>(entry);
        if (static_cast<uint32_t>(bits) == AFK_CHANNEL_TYPE_PICINPIC) channels[(*count)++] = static_cast<uint32_t>(bits >> 32);
    }
    return result;
}
