// CLIENT_PacketData over every configuration name with random input records
// and sizes; the input is exactly as long as it claims.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "AnalyseForms.h"
#include "CodecTables.h"
#include "ListForms.h"
#include "MediaListForms.h"
#include "SourceForms.h"
#include "TrafficDiagnosisForms.h"
#include "SnapshotForms.h"
#include "codec/ConfigCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    size_t handlers = 0;
    size_t generics = 0;
    const HandlerRow* h = codectables::handlers(handlers);
    const GenericRow* g = codectables::generics(generics);
    const size_t index = (data[0] | data[1] << 8) % (handlers + generics);
    const char* name = index < handlers ? h[index].name : g[index - handlers].name;
    const unsigned int outSize = (data[2] | data[3] << 8) % 20000u + 1;
    const size_t inSize = size - 4;
    // A caller's bool members hold 0 or 1, and which bytes are bools depends
    // on the record: every record byte is cut to its lowest bit (counts still
    // pass capacities, texts still lack terminators). The selector bytes stay
    // as they came.
    std::vector<uint8_t> fields(inSize + 1, 0);
    for (size_t i = 0; i < inSize; ++i) fields[i] = data[4 + i] & 1;
    const uint8_t* const record = fields.data();
    // Aligned as callers' structures are.
    std::vector<uint64_t> in(inSize / 8 + 1, 0);
    memcpy(in.data(), record, inSize);
    std::vector<char> out(outSize);
    const uint8_t shape = inSize ? data[4] : 0;
    const auto packList = [&](const void* list, unsigned int listSize) {
        CLIENT_PacketData(name, const_cast<void*>(list), listSize, out.data(), outSize);
        return 0;
    };
    if (listforms::is(name, "TrafficFlowStat")) {
        trafficforms::FlowStatCaller caller(shape, record, inSize);
        return packList(caller.info.get(), sizeof *caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisProfile")) {
        trafficforms::ProfileCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisProject")) {
        trafficforms::ProjectCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisGlobal")) {
        trafficforms::DiagnosisGlobalCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisTask") || listforms::is(name, "VideoDiagnosisTask.x")) {
        trafficforms::TaskCaller caller(shape, record, inSize, shape % 2 + 1);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoDiagnosisRealProject")) {
        trafficforms::RealProjectCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "VideoInAnalyseRule")) {
        trafficforms::VideoInRuleCaller caller(shape, record, inSize);
        return packList(caller.info.get(), sizeof *caller.info);
    }
    if (analyseforms::isRuleSet(name)) {
        // The rule-type selector stays as it came: the rule header overwrites it.
        std::vector<uint8_t> rules(fields);
        if (inSize >= 2) rules[1] = data[5];
        analyseforms::RuleSetCaller caller(shape, rules.data(), inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (analyseforms::isGlobal(name)) {
        analyseforms::GlobalCaller caller(shape, record, inSize);
        return packList(caller.info.get(), sizeof *caller.info);
    }
    if (listforms::is(name, "PtzPreset")) {
        listforms::PresetCaller caller(shape, record, inSize);
        return packList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "PtzAutoMovement")) {
        listforms::AutoMoveCaller caller(shape, record, inSize);
        return packList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "CANFilter")) {
        listforms::CanFilterCaller caller(shape, record, inSize);
        return packList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "RemoteDevice")) {
        listforms::RemoteDeviceCaller caller(shape, record, inSize);
        return packList(caller.devices.data(), caller.bytes());
    }
    if (listforms::is(name, "PicInPic")) {
        auto caller = std::make_unique<listforms::PicInPicCaller>(shape, record, inSize);
        return packList(caller->records, caller->bytes());
    }
    if (listforms::is(name, "EncodeEncrypt")) {
        listforms::EncryptCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "Multicast")) {
        listforms::MulticastCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "StorageDevGroup")) {
        listforms::DevGroupCaller caller(shape, record, inSize);
        return packList(caller.groups.data(), caller.bytes());
    }
    if (listforms::is(name, "RemoteStorageLimit")) {
        auto caller = std::make_unique<listforms::RemoteLimitCaller>(shape, record, inSize);
        return packList(&caller->group, sizeof caller->group);
    }
    if (listforms::is(name, "ClientCustomData")) {
        listforms::CustomDataCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "MonitorCollection")) {
        listforms::FavoriteCaller caller(shape, record, inSize);
        return packList(&caller.head, sizeof caller.head);
    }
    if (listforms::is(name, "AudioSpirit")) {
        listforms::SpiritCaller caller(shape, record, inSize);
        return packList(&caller.spirit, sizeof caller.spirit);
    }
    if (listforms::is(name, "AudioMatrixSilence")) {
        listforms::SilenceCaller caller(shape, record, inSize);
        return packList(&caller.silence, sizeof caller.silence);
    }
    if (listforms::is(name, "AnalogMatrix")) {
        listforms::AnalogMatrixCaller caller(shape, record, inSize);
        return packList(caller.matrices.data(), caller.bytes());
    }
    if (listforms::is(name, "RecordBackupRestore")) {
        listforms::BackupCaller caller(shape, record, inSize);
        return packList(&caller.backup, sizeof caller.backup);
    }
    if (listforms::is(name, "RecordDownloadSpeed")) {
        listforms::SpeedCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::is(name, "MonitorWallCollection")) {
        auto caller = std::make_unique<listforms::WallCollectionCaller>(shape, record, inSize);
        return packList(caller->lists, caller->bytes());
    }
    if (listforms::is(name, "DevList")) {
        listforms::DevListCaller caller(shape, record, inSize);
        return packList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "ShortcutCall")) {
        listforms::ShortcutCaller caller(shape, record, inSize);
        return packList(&caller.list, sizeof caller.list);
    }
    if (listforms::is(name, "CommGlobal")) {
        listforms::CommGlobalCaller caller(shape, record, inSize);
        return packList(&caller.info, sizeof caller.info);
    }
    if (listforms::isExposure(name)) {
        listforms::ExposureCaller caller(inSize ? data[4] : 0, record, inSize);
        CLIENT_PacketData(name, &caller.list, sizeof caller.list, out.data(), outSize);
        return 0;
    }
    if (listforms::isCalibrationList(name, inSize)) {
        // The list's 16 input bytes fill the first element; they are never taken as a pointer.
        listforms::CalibrationCaller caller(data[4], record, inSize);
        CLIENT_PacketData(name, &caller.list, sizeof caller.list, out.data(), outSize);
        return 0;
    }
    if (sourceforms::is(name, "VideoAnalyseCalibrate")) {
        sourceforms::CalibrateCaller caller(shape, record, inSize);
        return packList(&caller.header, sizeof caller.header);
    }
    if (sourceforms::is(name, "VideoAnalyseSource")) {
        sourceforms::SourceCaller caller(shape, record, inSize);
        return packList(caller.info.get(), sizeof *caller.info);
    }
    if (snapshotforms::isArrayForm(name, inSize)) {
        snapshotforms::ArrayCaller caller(shape, record, inSize);
        return packList(&caller.header, sizeof caller.header);
    }
    CLIENT_PacketData(name, in.data(), static_cast<unsigned int>(inSize), out.data(), outSize);
    return 0;
}
