// Media files of a traffic-car search downloaded through the record
// download of the playback module.
#include "intelligent/MediaFileDownload.h"

#include <cstdio>

#include "Platform/SdkLog.h"
#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "media/record/TrafficCarFind.h"

namespace {

CSearchRecordAndPlayBack* playback(CManager& manager)
{
    return dynamic_cast<CSearchRecordAndPlayBack*>(manager.Module(ModuleSlot::SearchRecordAndPlayBack));
}

} // namespace

NET_RECORDFILE_INFO RecordFileOfTrafficCar(const MEDIAFILE_TRAFFICCAR_INFO& media)
{
    NET_RECORDFILE_INFO file{};
    file.ch = static_cast<uint32_t>(media.nChannelID);
    snprintf(file.filename, sizeof file.filename, "%.*s", static_cast<int>(sizeof file.filename - 1), media.szFilePath);
    file.size = media.nFileSize;
    file.starttime = media.stuStartTime;
    file.endtime = media.stuEndTime;
    file.driveno = media.byDriveNo;
    file.startcluster = media.nCluster;
    file.nRecordFileType = media.byFileType == CLIENT_MEDIA_FILE_JPG ? 4 : 0;
    file.bHint = media.byPicIndex;
    return file;
}

const MEDIAFILE_TRAFFICCAR_INFO* TrafficCarOfMediaFile(int kind, const void* media)
{
    if (kind == kMediaFileTrafficCar) return static_cast<const MEDIAFILE_TRAFFICCAR_INFO*>(media);
    if (kind == kMediaFileTrafficCarEx) return &static_cast<const tagMEDIAFILE_TRAFFICCAR_INFO_EX*>(media)->stuInfo;
    return nullptr;
}

long CIntelligentDevice::DownloadFile(long login, int kind, const void* media, char* savedFileName,
                                      fDownLoadPosCallBack position, long user, void*)
{
    if (!media) {
        SDK_LOG(0, static_cast<int>(0x90000001), "lpMediaFileInfo is NULL");
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    const MEDIAFILE_TRAFFICCAR_INFO* car = TrafficCarOfMediaFile(kind, media);
    if (!car) {
        SDK_LOG(0, static_cast<int>(0x90000001), "emType [%d] is not supported ", kind);
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    CSearchRecordAndPlayBack* records = playback(*m_pManager);
    if (!records) return failHandle(static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    NET_RECORDFILE_INFO file = RecordFileOfTrafficCar(*car);
    return records->DownloadByRecordFile(login, &file, savedFileName, position, user, nullptr, 0, -1);
}

int CIntelligentDevice::StopDownload(long handle)
{
    CSearchRecordAndPlayBack* records = playback(*m_pManager);
    return records ? records->StopDownload(handle) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
