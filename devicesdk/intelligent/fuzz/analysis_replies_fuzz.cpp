// Every reply and push reader of the talk-state, diagnosis, statistics,
// video-analysis, thermal, PYRN and raw heat-map requests, the diagnosis and
// statistics channel callbacks, and the raw radiometry decoder, over
// arbitrary messages: the first byte splits the input into a JSON text and
// the bytes behind it, as a channel hands a message over, and also chooses
// the decoder's picture size.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DiagnosisRecords.h"
#include "codec/ThermalConfig.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/RadioData.h"
#include "intelligent/ReqNumberStat.h"
#include "intelligent/ReqTrafficFluxStat.h"
#include "intelligent/ReqVideoAnalyse.h"
#include "intelligent/ReqVideoDiagnosis.h"
#include "intelligent/ReqVideoTalkPeer.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/HeatMapRawStream.h"
#include "rpc/Operation.h"
#include "rpc/PyrnRequests.h"
#include "rpc/ThermographyRequests.h"

namespace {

volatile uint32_t g_sink = 0;

int feed(IPDU& request, const std::vector<char>& message)
{
    return request.Deserialize(message.data(), static_cast<int>(message.size()));
}

template <class T>
void readInto(const DuzADE::Json::Value& value)
{
    std::unique_ptr<T> out(new T{});
    deserialize(value, *out);
    DuzADE::Json::Value written;
    serialize(*out, written);
}

template <class T>
void readReply(const DuzADE::Json::Value& value)
{
    std::unique_ptr<T> out(new T{});
    deserialize(value, *out);
}

// Each diagnosis result through its headers, as a subscriber walks it.
int onDiagnosis(long, tagNET_REALTIME_DIAGNOSIS_RESULT* result, void* text, int length, long)
{
    const char* walk = static_cast<const char*>(result->pDiagnosisResult);
    const char* end = walk ? walk + result->nDiagnosisResultLen : nullptr;
    for (int i = 0; walk && i < result->nTypeCount && walk < end; ++i) {
        const auto* header = reinterpret_cast<const tagNET_DIAGNOSIS_DETAIL_HEADER*>(walk);
        g_sink += static_cast<uint32_t>(header->szDiagnosisType[0]);
        walk += header->dwSize + static_cast<uint32_t>(header->nDataLength);
    }
    for (int i = 0; i < length; ++i) g_sink += static_cast<const unsigned char*>(text)[i];
    return 0;
}

int onFlow(long, unsigned int, void* info, unsigned char* buffer, unsigned int size, long, int, void*)
{
    g_sink += static_cast<uint32_t>(static_cast<tagALARM_TRAFFIC_FLUX_STAT_INFO*>(info)->nStatisticsCount);
    for (unsigned int i = 0; i < size; ++i) g_sink += buffer[i];
    return 0;
}

void feedChannels(const std::vector<char>& message, int json)
{
    afk_json_channel_param param{};
    param.nJsonLength = json;
    param.nBinaryLength = static_cast<int>(message.size()) + 64;
    COSEvent wake;
    CreateEventEx(wake, 1, 0);
    param.pWait = &wake;
    CVideoDiagnosisAttachInfo diagnosisRecord;
    diagnosisRecord.callback = &onDiagnosis;
    diagnosisRecord.dataKind = diagnosis::kPushedData;
    for (int type : {diagnosis::kAttach, diagnosis::kManagerAttach}) {
        diagnosisRecord.requestType = type;
        CIntelligentDevice::RealDataFunc(reinterpret_cast<afk_channel_s*>(&param), message.data(),
                                         static_cast<unsigned int>(message.size()), &param, &diagnosisRecord);
    }
    CLoadPictureInfo flow;
    flow.callback = &onFlow;
    CIntelligentDevice::FluxStatFunc(reinterpret_cast<afk_channel_s*>(&param), message.data(),
                                     static_cast<unsigned int>(message.size()), &param, &flow);
    CloseEventEx(wake);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    CIntelligentDevice::RegisterOperationParsers();
    const std::vector<char> message(data + 1, data + size);
    const int json = message.empty() ? 0 : static_cast<int>(data[0] * message.size() / 255);

    CReqVideoTalkPeerInstance instance;
    feed(instance, message);
    CReqVideoTalkPeerStateAttach attach;
    feed(attach, message);
    CReqVideoTalkPeerStateNotify notify;
    feed(notify, message);
    CReqGetPYRNData pyrn;
    feed(pyrn, message);
    CReqGetPYRNCaps pyrnCaps;
    feed(pyrnCaps, message);
    CReqHeatMapRawStreamNotityObject heatMap;
    feed(heatMap, message);
    g_sink += HeatMapRawStreamId(message.data(), static_cast<int>(message.size()));

    // The holder's parsers of every request type, with and without a caller's output.
    tagNET_VIDEODIAGNOSIS_COMMON_INFO common{};
    char text[8] = {};
    common.stProject = {sizeof(tagNET_ARRAY), text, sizeof text, 0};
    tagNET_DIAGNOSIS_LEVEL_RESULT level{};
    tagNET_DIAGNOSIS_PTZ_MOVING_RESULT ptz{};
    tagNET_DIAGNOSIS_RESULT_ITEM items[2]{};
    for (auto& item : items) {
        item.dwSize = sizeof item;
        item.pstDiagnosisCommonInfo = &common;
        item.pstBlur = &level;
        item.pstPTZMoving = &ptz;
    }
    tagNET_OUT_DIAGNOSIS_INFO found{sizeof found, 2, 0, items};
    tagNET_OUT_FIND_DIAGNOSIS started{sizeof started, 0, 0};
    for (int type = 0xe0002; type <= 0xe0014; ++type) {
        COperation holder;
        holder.m_nRequestType = diagnosis::kPushedData;
        holder.m_nSubType = type;
        holder.m_pOutput = type == diagnosis::kStartFind || type == diagnosis::kManagerStartFind
                               ? static_cast<void*>(&started)
                               : static_cast<void*>(&found);
        std::vector<unsigned char> copy(message.begin(), message.end());
        holder.Deserialize(copy.data(), static_cast<int>(copy.size()));
        if (auto* parsed = dynamic_cast<CRequest*>(holder.m_pData)) {
            for (__EVENT_DATA* event : parsed->m_lstEventData) {
                parsed->DelEventData(event);
                delete event;
            }
            parsed->m_lstEventData.clear();
        }
    }
    for (int kind : {fluxstat::kSubscription, fluxstat::kStartFind, fluxstat::kDoFind, fluxstat::kStopFind}) {
        CReqTrafficFluxStat flux;
        flux.m_nSubType = kind;
        feed(flux, message);
        for (__EVENT_DATA* event : flux.m_lstEventData) {
            flux.DelEventData(event);
            delete event;
        }
        flux.m_lstEventData.clear();
    }
    NUMBERSTAT_RECORD records[2]{};
    records[0].dwSize = sizeof records[0];
    for (int kind : {numberstat::kStartFind, numberstat::kDoFind, numberstat::kStopFind}) {
        CReqNumberStat number;
        number.m_nSubType = kind;
        feed(number, message);
        __NET_OUT_DOFINDNUMBERSTAT out{sizeof out, 0, records, sizeof records};
        CReqNumberStat::ConvertDoFindOutParam(&number.m_stuOutput, &out);
    }

    char key[8] = {};
    tagNET_INTERNAL_OPTION options[2]{};
    for (auto& option : options) option = {sizeof option, 0, 0, 0, key, sizeof key, 0, 0, 0, 0};
    tagNET_OUT_GET_INTERNAL_OPTIONS got{sizeof got, 0, 2, options};
    tagNET_OUT_CALIBRATE_BY_POINTS byPoints{sizeof byPoints, 0};
    tagNET_OUT_CALIBRATE_BY_LENGTH byLength{sizeof byLength, {}};
    uint32_t plain = 4;
    const std::pair<int, void*> outputs[] = {{videoanalyse::kScreenPoints, &byPoints},
                                             {videoanalyse::kMetricLength, &byLength},
                                             {videoanalyse::kGetOptions, &got},
                                             {videoanalyse::kResetOptions, &plain},
                                             {videoanalyse::kPtzPresetStatus, &plain}};
    for (const auto& output : outputs) {
        CReqVideoAnalyse analyse(output.first, {1, 2, 3}, output.second);
        feed(analyse, message);
    }
    std::unique_ptr<tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE> images(new tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE{});
    char imageBuffer[64];
    images->dwSize = sizeof *images;
    images->pBuffer = imageBuffer;
    images->nBufLen = sizeof imageBuffer;
    tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE ask{sizeof ask, 0, {}};
    CReqVideoAnalyseGetTemplateImage templates;
    templates.SetRequestInfo({1, 2, 3}, &ask, images.get());
    feed(templates, message);

    DuzADE::Json::Value value;
    if (DuzADE::Json::ReadText(message.data(), message.size(), value)) {
        readInto<tagCFG_RADIOMETRY_RULE_INFO>(value);
        readInto<tagCFG_TEMP_STATISTICS_INFO>(value);
        readInto<tagCFG_THERMOMETRY_INFO>(value);
        readInto<tagCFG_THERMOGRAPHY_INFO>(value);
        readReply<tagNET_OUT_RADIOMETRY_GETCAPS>(value);
        readReply<tagNET_OUT_RADIOMETRY_GETPOINTTEMPER>(value);
        readReply<tagNET_OUT_RADIOMETRY_GETTEMPER>(value);
        readReply<tagNET_OUT_RADIOMETRY_STARTFIND>(value);
        readReply<tagNET_OUT_RADIOMETRY_DOFIND>(value);
        readReply<tagNET_OUT_THERMO_GET_PRESETINFO>(value);
        readReply<tagNET_OUT_THERMO_GET_OPTREGION>(value);
        readReply<tagNET_OUT_THERMO_GET_EXTSYSINFO>(value);
        readReply<tagNET_OUT_THERMO_GETCAPS>(value);
    }
    feedChannels(message, json);

    // The decoder over a picture of a size the first byte chooses, into an
    // array of exactly that size.
    const int height = 1 + data[0] % 7, width = 1 + data[0] / 7 % 9;
    std::vector<unsigned short> counters(static_cast<size_t>(height * width));
    QX_deCompressData(reinterpret_cast<const unsigned char*>(message.data()), counters.data(), height, width,
                      static_cast<int>(message.size()));
    for (unsigned short counter : counters) g_sink += counter;
    return 0;
}
