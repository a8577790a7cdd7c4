// CLIENT_ParseData over every configuration name with an arbitrary reply text,
// output size and first size field.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "AnalyseForms.h"
#include "CodecTables.h"
#include "ListForms.h"
#include "MediaListForms.h"
#include "SourceForms.h"
#include "TrafficDiagnosisForms.h"
#include "SnapshotForms.h"
#include "codec/ConfigCodec.h"
#include "codec/NetAppsConfig.h"

namespace {

const char* nameAt(size_t index)
{
    size_t handlers = 0;
    size_t generics = 0;
    const HandlerRow* h = codectables::handlers(handlers);
    const GenericRow* g = codectables::generics(generics);
    index %= handlers + generics;
    return index < handlers ? h[index].name : g[index - handlers].name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    const char* name = nameAt(data[0] | data[1] << 8);
    // Sizes up to 40000 as they are; the values above reach the large
    // fixed records (a recorder's device lists) in steps of eight, and the
    // records that embed event handlers (up to 850 KiB) in steps of 128.
    const unsigned int raw = data[2] | data[3] << 8;
    const unsigned int outSize = raw < 40000u   ? raw
                                 : raw < 60000u ? (raw - 40000u) * 8u
                                                : 160000u + (raw - 60000u) * 128u;
    int32_t firstSize = 0;
    memcpy(&firstSize, data + 4, 4);
    const std::string text(reinterpret_cast<const char*>(data + 8), size - 8);
    // Exactly outSize bytes, so a read or write past them is seen.
    std::unique_ptr<unsigned char[]> out(new unsigned char[outSize ? outSize : 1]());
    memcpy(out.get(), &firstSize, outSize < 4 ? outSize : 4);
    unsigned int retLen = 0;
    const auto parseList = [&](void* list, unsigned int listSize) {
        CLIENT_ParseData(name, const_cast<char*>(text.c_str()), list, listSize, &retLen);
        return 0;
    };
    if (listforms::is(name, "TrafficFlowStat")) {
        trafficforms::FlowStatCaller caller(data[4], nullptr, 0);
        return parseList(caller.info.get(), sizeof *caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisProfile")) {
        trafficforms::ProfileCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisProject")) {
        trafficforms::ProjectCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisGlobal")) {
        trafficforms::DiagnosisGlobalCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisTask") || listforms::is(name, "VideoDiagnosisTask.x")) {
        trafficforms::TaskCaller caller(data[4], nullptr, 0, data[4] % 2 + 1);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisRealProject")) {
        trafficforms::RealProjectCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoInAnalyseRule")) {
        trafficforms::VideoInRuleCaller caller(data[4], nullptr, 0);
        return parseList(caller.info.get(), sizeof *caller.info);
    }
    if (analyseforms::isRuleSet(name)) {
        analyseforms::RuleSetCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, outSize < 4 ? outSize : sizeof caller.info);
    }
    if (analyseforms::isGlobal(name)) {
        analyseforms::GlobalCaller caller(data[4], nullptr, 0);
        return parseList(caller.info.get(), sizeof *caller.info);
    }
    if (listforms::is(name, "PtzPreset")) {
        listforms::PresetCaller caller(data[4], nullptr, 0);
        return parseList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "PtzAutoMovement")) {
        listforms::AutoMoveCaller caller(data[4], nullptr, 0);
        return parseList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "CANFilter")) {
        listforms::CanFilterCaller caller(data[4], nullptr, 0);
        return parseList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "RemoteDevice")) {
        listforms::RemoteDeviceCaller caller(data[4], nullptr, 0);
        return parseList(caller.devices.data(), caller.bytes());
    }
    if (listforms::is(name, "PicInPic")) {
        auto caller = std::make_unique<listforms::PicInPicCaller>(data[4], nullptr, 0);
        return parseList(caller->records, caller->bytes());
    }
    if (listforms::is(name, "EncodeEncrypt")) {
        listforms::EncryptCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "Multicast")) {
        // The record is larger than the sizes the bytes reach; the harness
        // gives a whole one, with group sizes set or left 0 from the bytes.
        auto record = std::make_unique<tagCFG_MULTICASTS_INFO_OUT>();
        tagCFG_MULTICASTS_INFO* groups[] = {&record->stuTSMulticast, &record->stuRTPMulticast,
                                            &record->stuVAVUMulticast, &record->stuRTPAudioMulticast};
        for (int g = 0; g < 4; ++g) groups[g]->nStructSize = (data[4] >> g) & 1 ? sizeof *groups[g] : 0;
        return parseList(record.get(), sizeof *record);
    }
    if (listforms::is(name, "StorageDevGroup")) {
        listforms::DevGroupCaller caller(data[4], nullptr, 0);
        return parseList(caller.groups.data(), caller.bytes());
    }
    if (listforms::is(name, "RemoteStorageLimit")) {
        auto caller = std::make_unique<listforms::RemoteLimitCaller>(data[4], nullptr, 0);
        return parseList(&caller->group, sizeof caller->group);
    }
    if (listforms::is(name, "DevList")) {
        listforms::DevListCaller caller(data[4], nullptr, 0);
        return parseList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "ShortcutCall")) {
        listforms::ShortcutCaller caller(data[4], nullptr, 0);
        return parseList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "CommGlobal")) {
        listforms::CommGlobalCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "ClientCustomData")) {
        listforms::CustomDataCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "MonitorCollection")) {
        listforms::FavoriteCaller caller(data[4], nullptr, 0);
        return parseList(&caller.head, sizeof caller.head);
    }
    if (listforms::is(name, "AudioSpirit")) {
        listforms::SpiritCaller caller(data[4], nullptr, 0);
        return parseList(&caller.spirit, sizeof caller.spirit);
    }
    if (listforms::is(name, "AudioMatrixSilence")) {
        listforms::SilenceCaller caller(data[4], nullptr, 0);
        return parseList(&caller.silence, sizeof caller.silence);
    }
    if (listforms::is(name, "AnalogMatrix")) {
        listforms::AnalogMatrixCaller caller(data[4], nullptr, 0);
        return parseList(caller.matrices.data(), caller.bytes());
    }
    if (listforms::is(name, "RecordBackupRestore")) {
        listforms::BackupCaller caller(data[4], nullptr, 0);
        return parseList(&caller.backup, sizeof caller.backup);
    }
    if (listforms::is(name, "RecordDownloadSpeed")) {
        listforms::SpeedCaller caller(data[4], nullptr, 0);
        return parseList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "MonitorWallCollection")) {
        auto caller = std::make_unique<listforms::WallCollectionCaller>(data[4], nullptr, 0);
        return parseList(caller->lists, caller->bytes());
    }
    if (listforms::isExposure(name)) {
        listforms::ExposureCaller caller(data[4], nullptr, 0);
        CLIENT_ParseData(name, const_cast<char*>(text.c_str()), &caller.list, sizeof caller.list, &retLen);
        return 0;
    }
    if (listforms::isCalibrationList(name, outSize)) {
        listforms::CalibrationCaller caller(data[4], nullptr, 0);
        CLIENT_ParseData(name, const_cast<char*>(text.c_str()), &caller.list, sizeof caller.list, &retLen);
        return 0;
    }
    // The legacy NAS reader has no name of its own; the storage codec calls it.
    if (listforms::is(name, "NAS")) Net_NAS_Parse(text.c_str(), out.get(), outSize, &retLen);
    if (sourceforms::is(name, "VideoAnalyseCalibrate")) {
        sourceforms::CalibrateCaller caller(data[4], nullptr, 0);
        return parseList(&caller.header, sizeof caller.header);
    }
    if (sourceforms::is(name, "VideoAnalyseSource")) {
        sourceforms::SourceCaller caller(data[4], nullptr, 0);
        return parseList(caller.info.get(), sizeof *caller.info);
    }
    if (snapshotforms::isArrayForm(name, outSize)) {
        snapshotforms::ArrayCaller caller(data[4], nullptr, 0);
        return parseList(&caller.header, sizeof caller.header);
    }
    CLIENT_ParseData(name, const_cast<char*>(text.c_str()), out.get(), outSize, &retLen);
    // The same text as an analysis template of a scene type, the rule
    // template over a rule set of the harness's own.
    static const char* const commands[] = {"VideoInAnalyse.getTemplateGlobal", "VideoInAnalyse.getTemplateModule",
                                           "VideoInAnalyse.getTemplateRule", "VideoInAnalyse.getTemplate"};
    std::string command = commands[data[5] % 4];
    const tagEM_SCENE_TYPE scene = static_cast<tagEM_SCENE_TYPE>(data[6] % 28);
    std::string copy = text;
    if (data[5] % 4 == 2) {
        analyseforms::RuleSetCaller rules(data[4], nullptr, 0);
        CLIENT_ParseVideoInAnalyse(&command[0], scene, &copy[0], 1, &rules.info, sizeof rules.info);
    } else {
        const size_t room = std::max(sizeof(tagCFG_VIDEOINANALYSE_GLOBAL_INFO), sizeof(tagCFG_VIDEOINANALYSE_MODULE_INFO));
        std::unique_ptr<unsigned char[]> templ(new unsigned char[room]());
        CLIENT_ParseVideoInAnalyse(&command[0], scene, &copy[0], 1, templ.get(),
                                   static_cast<unsigned int>(data[7] & 1 ? room : room - 1));
    }
    return 0;
}
