// CLIENT_ParseData over every configuration name with an arbitrary reply text,
// output size and first size field.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "AnalyseForms.h"
#include "CodecTables.h"
#include "ListForms.h"
#include "MediaListForms.h"
#include "SourceForms.h"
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
    // fixed records (a recorder's device lists) in steps of eight.
    const unsigned int raw = data[2] | data[3] << 8;
    const unsigned int outSize = raw < 40000u ? raw : (raw - 40000u) * 8u;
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
    return 0;
}
