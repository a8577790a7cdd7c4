// The device SDK's module for recordings kept on a device: record queries
// (binary passes of the search channel or the device's media-file search),
// find contexts read entry by entry, asynchronous queries, playback over a
// playback channel through the playback buffer to the caller on a thread of
// its own, playback control, and downloads into a file or a callback.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <list>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "media/record/RecordInfoTypes.h"
#include "media/StreamConvertorAPI.h"
#include "media/record/RecordTypes.h"

class CManager;
class CNetPlayBack;
class CQXVideoRender;
class afk_device_s;
class afk_channel_s;
struct NET_IN_MEDIA_QUERY_FILE;
class CAttachQueryRecordFileStateInfo;
struct afk_download_channel_param_s;
struct afk_json_channel_param;
class CCommunicateInfo;
class IPDU;
struct RecordInfoNotice;

// One playback; `pChannel`'s value is the playback handle. Fields the
// channel's receive thread writes are atomic: the playback thread and the
// controls read them without its lock.
class CSearchRecordAndPlayBack;

struct st_NetPlayBack_Info {
    std::atomic<afk_channel_s*> pChannel{nullptr};
    CSearchRecordAndPlayBack* pModule = nullptr;
    int nChannelID = 0;
    int nPlayMode = 0; // 0 by file, 1 by time, 2 several channels
    CQXVideoRender* pRender = nullptr;
    CNetPlayBack* pNetPlayBack = nullptr;
    char* pBufferBlock = nullptr;
    std::atomic<int> nFrameRate{25};
    int bAudioOpen = 0;
    std::atomic<int> bDownLoadEnd{0};
    NET_TIME stStartTime{};
    NET_TIME stEndTime{};
    uint32_t nTotalSize = 0; // KB
    std::atomic<uint64_t> nReceivedBytes{0};
    std::atomic<uint32_t> nPlayedPos{0};
    std::atomic<uint32_t> nBasePos{0};
    fDownLoadPosCallBack cbDownLoadPos = nullptr;
    long dwPosUser = 0;
    fDataCallBack fDownLoadDataCallBack = nullptr;
    long dwDataUser = 0;
    fPlayDisConnectCallBack fDisConnectCallBack = nullptr;
    long dwDisUser = 0;
    fYUVDataCallBack cYUVData = nullptr;
    long dwUser = 0;
    NET_RECORDFILE_INFO* pRecordFile = nullptr;
    NET_RECORDFILE_INFO* pRecordFiles = nullptr;
    int nrflen = 0;
    std::atomic<int> ncurrf{0};
    uint32_t nTotalTime = 0; // s
    std::atomic<int> bSeeking{0};
    COSThread hThread;
    COSEvent hExitEvent;
    std::atomic<uint32_t> nConnectID{0};
    std::atomic<int> nSpeed{0};
    std::atomic<int> bBackward{0};
    std::atomic<int> nEndReason{0};
    COSEvent hReplyEvent;
    int bWaitReply = 0;
    std::atomic<int> nReplyCode{0};
    // Seam for tests: how long a playback that never produced data waits
    // before it reports its end.
    unsigned int nSilentLimitMs = 60000;
    bool bThreadStarted = false;
    bool bEventsMade = false;
    // Set when a callback of this playback stopped it: the playback thread
    // then tears the playback down itself once it leaves.
    std::atomic<bool> bSelfStop{false};
};

// Seconds of a playback by time at `kilobytes` into its files.
uint32_t GetOffsetTimeByByte(const st_NetPlayBack_Info& info, uint32_t kilobytes);

// One download; `pChannel`'s value is the download handle.
struct st_DownLoad_Info {
    afk_channel_s* pChannel = nullptr;
    int nChannelID = 0;
    FILE* pFile = nullptr;
    int nWriteCount = 0;
    uint32_t nTotalSize = 0;
    std::atomic<uint32_t> nDownLoadSize{0};
    NET_TIME stStartTime{};
    NET_TIME stEndTime{};
    fDownLoadPosCallBack cbDownLoadPos = nullptr;
    fTimeDownLoadPosCallBack cbTimeDownLoadPos = nullptr;
    long dwUserData = 0;
    NET_RECORDFILE_INFO* pRecordFiles = nullptr;
    int nrflen = 0;
    std::atomic<int> nCurrentFile{0};
    uint32_t nConnectID = 0;
    fDataCallBack fDownLoadDataCallBack = nullptr;
    long dwDataUser = 0;
    std::atomic<uint64_t> nReceivedBytes{0};
    // The converter writing the local file, when the download converts.
    const StreamConvertorAPI::Ops* pConverterOps = nullptr;
    void* hConverter = nullptr;
    QXMutex csFile; // guards pFile and hConverter
};

// A find context: the entries of a query still to be read.
struct st_SearchRecord_Info {
    afk_device_s* device = nullptr;
    std::list<NET_RECORDFILE_INFO*> lstFiles;
};

struct __st_Query_RecordFile_Info;

class CSearchRecordAndPlayBack : public IManagerModule {
public:
    explicit CSearchRecordAndPlayBack(CManager* manager);
    ~CSearchRecordAndPlayBack() override;
    CSearchRecordAndPlayBack(const CSearchRecordAndPlayBack&) = delete;
    CSearchRecordAndPlayBack& operator=(const CSearchRecordAndPlayBack&) = delete;

    int Init() override;
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // Record queries. BOOL forms leave the thread's last error; code forms
    // return 0 or a 0x8000xxxx code.
    int QueryRecordFile(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* time_start, NET_TIME* time_end,
                        char* pchCardid, NET_RECORDFILE_INFO* pFileInfo, int maxlen, int* pFileCount, int waittime,
                        uint32_t bTime, uint32_t bQuick);
    int Process_QueryRecordfile(afk_device_s* device, int nChannelId, int nRecordFileType, NET_TIME* time_start,
                                NET_TIME* time_end, char* pchCardid, int waittime, uint32_t bTime,
                                std::list<NET_RECORDFILE_INFO*>& lstRecordFile, int bPlayback);
    int QueryRecordFileV3(afk_device_s* device, int nChannelId, int nRecordFileType, NET_TIME* time_start,
                          NET_TIME* time_end, char* pchCardid, int waittime, uint32_t bTime,
                          std::list<NET_RECORDFILE_INFO*>& lstRecordFile, int nMaxCount, int nFileType);
    static int InitFindFileCondition(NET_IN_MEDIA_QUERY_FILE& condition, int nChannelId, int nRecordFileType,
                                     const NET_TIME* start, const NET_TIME* end, int nSearchOption, char* pchCardid);
    static int UpdateFindFileCondition(const int& setting, int& nRecordFileType);
    int SearchRecordProtocol(long lLoginID);
    int QueryRecordTime(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart, NET_TIME* tmEnd,
                        char* pchCardid, uint32_t* bResult, int waittime);
    int QueryRecordStatus(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* pMonth, char* pchCardid,
                          NET_RECORD_STATUS* pRecordStatus, int waittime);
    int QueryFurthestRecordTime(long lLoginID, int nRecordFileType, char* pchCardid,
                                NET_FURTHEST_RECORD_TIME* pFurthrestTime, int nWaitTime);

    // Find contexts.
    long FindFile(long lLoginID, int nChannelId, int nRecordFileType, char* cardid, NET_TIME* time_start,
                  NET_TIME* time_end, uint32_t bTime, int waittime);
    int FindNextFile(long lFindHandle, NET_RECORDFILE_INFO* lpFindData);
    int FindClose(long lFindHandle);

    // Asynchronous queries: the callback is called once on the response thread.
    int StartQueryRecordFile(long lLoginID, tagNET_IN_START_QUERY_RECORDFILE* pInParam,
                             tagNET_OUT_START_QUERY_RECORDFILE* pOutParam);
    int StartQueryRecordFileV3(afk_device_s* device, const tagNET_IN_START_QUERY_RECORDFILE& in, long& lQueryHandle,
                               int nWaitTime);
    // The query attached to the device's search service; the holder is the handle.
    int AttachQueryRecordFile(afk_device_s* device, const tagNET_IN_START_QUERY_RECORDFILE& in, long& lQueryHandle,
                              int nWaitTime);
    size_t AttachedQueryCount();

    // Playback; a handle, or 0 with the thread's last error set.
    long PlayBackByTimeEx(long lLoginID, int nChannelID, NET_TIME* lpStartTime, NET_TIME* lpStopTime,
                          fDownLoadPosCallBack cbDownLoadPos, long dwPosUser, void* hWnd,
                          fDataCallBack fDownLoadDataCallBack, long dwDataUser, int nPlayDirection,
                          uint32_t nCutFrameRate, fPlayDisConnectCallBack fDisConnectCallBack, long dwDisUser,
                          uint32_t bWait, uint32_t dwWaitTime, char* pchCardid);
    long PlayBackByTime(long lLoginID, int nChannelID, NET_TIME* lpStartTime, NET_TIME* lpStopTime,
                        fDownLoadPosCallBack cbDownLoadPos, long dwPosUser, void* hWnd);
    long PlayBackByTimeProxy(long lLoginID, tagNET_IN_PLAYBACK_BYTIME_PROXY* pInParam,
                             tagNET_OUT_PLAYBACK_BYTIME_PROXY* pOutParam);
    long PlayBackByRecordFile(long lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                              fDownLoadPosCallBack cbDownLoadPos, long dwUserData);
    long PlayBackByRecordFileEx(long lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                fDownLoadPosCallBack cbDownLoadPos, long dwPosUser,
                                fDataCallBack fDownLoadDataCallBack, long dwDataUser, uint32_t nCutFrameRate,
                                fPlayDisConnectCallBack fDisConnectCallBack, long dwDisUser, uint32_t bWait,
                                uint32_t dwWaitTime, char* pchCardid);
    long PlayBackByRecordFileProxy(long lLoginID, tagNET_IN_PLAYBACK_BYFILE_PROXY* pInParam,
                                   tagNET_OUT_PLAYBACK_BYFILE_PROXY* pOutParam);
    long PlayBackBySynopsisFile(long lLoginID, tagNET_SynopsisFileInfo* lpRecordFile, void* hWnd,
                                fDownLoadPosCallBack cbDownLoadPos, long dwPosUser,
                                fDataCallBack fDownLoadDataCallBack, long dwDataUser, long dwUser,
                                uint32_t nCutFrameRate, fPlayDisConnectCallBack fDisConnectCallBack, long dwDisUser,
                                uint32_t bWait, uint32_t reserved);
    long MultiPlayBack(long lLoginID, __NET_MULTI_PLAYBACK_PARAM* pParam);
    int StopPlayBack(long lPlayHandle);
    st_NetPlayBack_Info* GetNetPlayBackInfo(long lPlayHandle);

    // Playback control: 0 or a code.
    int PausePlayBack(long lPlayHandle, uint32_t bPause);
    int SeekPlayBack(long lPlayHandle, uint32_t offsettime, uint32_t offsetbyte);
    int FastPlayBack(long lPlayHandle);
    int SlowPlayBack(long lPlayHandle);
    int NormalPlayBack(long lPlayHandle);
    int ControlDirection(long lPlayHandle, uint32_t bBackward);
    int StepPlayBack(long lPlayHandle, uint32_t bStop);
    int SetFramePlayBack(long lPlayHandle, int framerate);
    int GetFramePlayBack(long lPlayHandle, int* pFileFrameRate, int* pPlayFrameRate);
    int GetPlayBackOsdTime(long lPlayHandle, NET_TIME* pOsdTime, NET_TIME* pStartTime, NET_TIME* pEndTime);
    int SetPlaybackYUVCallBack(long lPlayHandle, fYUVDataCallBack cYUVData, long dwUser);
    // Smart search: 0, 0xFFFFFFFF when the device channel refused it.
    int SendSmartInfomation(long lPlayHandle, IntelligentSearchPlay* pSearch);
    // The render's play port, or -1 with the last error set.
    int GetPlayPort(long lPlayHandle);
    // Picture and sound through the render of the playback's window.
    int CapturePicture(long lPlayHandle, const char* pchPicFileName, int eFormat);
    int Decoder_OpenSound(long lPlayHandle);
    // Closes the sound of every playback that has it open: 0, CLIENT_ERR_SOUND_CLOSE_FAILED when
    // the last refused, 0xFFFFFFFF when none had sound open.
    int Decoder_CloseSound();
    int SetVolume(long lPlayHandle, int nVolume);
    int SetDecoderVideoEffect(long lPlayHandle, uint8_t brightness, uint8_t contrast, uint8_t hue, uint8_t saturation);
    int GetDecoderVideoEffect(long lPlayHandle, uint8_t* brightness, uint8_t* contrast, uint8_t* hue,
                              uint8_t* saturation);
    int PlayEnableLargePicAdjustment(long lPlayHandle, int bEnable);
    int SetDisplayRegion(long lPlayHandle, uint32_t nRegionNum, void* pSrcRect, void* hDestWnd, int bEnable);
    int SetSecurityKey(long lPlayHandle, const char* szKey, uint32_t nKeyLen);
    // The render's answer; 0 with the last error set without one.
    int GetPicJPEG(long lPlayHandle, unsigned char* pJpegBuf, uint32_t dwBufSize, uint32_t* pJpegSize, int quality);
    void SetPlayBackConnectID(long lPlayHandle, uint32_t nConnectID);
    int GetPlayBackConnectId(long lPlayHandle, uint32_t& nConnectID);
    uint32_t GetPlayBackOffLength(long lPlayHandle);
    int IsPlayBackPaused(long lPlayHandle);
    // The bytes received on the playback's channel (the device's statistics
    // channel); CLIENT_ERR_INVALID_HANDLE for a handle that is not a playback.
    int GetStatiscFlux(long lLoginID, long lPlayHandle);
    int SearchPlayControlProtocol(afk_device_s* device);

    // Downloads; a handle, or 0 with the thread's last error set.
    // scType 1 (program stream) and 3 (MP4) write the local file through the
    // bound stream converter; any other value writes the device's stream.
    long DownloadByRecordFile(long lLoginID, NET_RECORDFILE_INFO* lpRecordFile, char* sSavedFileName,
                              fDownLoadPosCallBack cbDownLoadPos, long dwUserData,
                              fDataCallBack fDownLoadDataCallBack, long dwDataUser, int scType = -1);
    long DownloadByTime(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart, NET_TIME* tmEnd,
                        char* sSavedFileName, fTimeDownLoadPosCallBack cbTimeDownLoadPos, long dwUserData,
                        fDataCallBack fDownLoadDataCallBack, long dwDataUser, int scType = -1);
    int StopDownload(long lFileHandle);
    int GetDownloadPos(long lFileHandle, int* nTotalSize, int* nDownLoadSize);
    uint32_t GetDownloadOffLength(long lFileHandle);
    void SetDownLoadConnectID(long lFileHandle, uint32_t nConnectID);

    // The device's notices about created and deleted record files: a handle,
    // or 0 with the last error set. Notices are queued on the receive thread
    // and handed to the callback by UpdateRecordInfo on the SDK's
    // record-update thread; once DetachRecordInfo returns, its callback is
    // not called again.
    long AttachRecordInfo(long lLoginID, const tagNET_IN_ATTACH_RECORD_INFO* pInParam,
                          tagNET_OUT_ATTACH_RECORD_INFO* pOutParam, int nWaitTime);
    int DetachRecordInfo(long lAttachHandle);
    void UpdateRecordInfo() override;
    size_t SubscriptionCount();
    size_t PendingNoticeCount();
    // 0 or a code.
    int GetBitmap(long lLoginID, const tagQX_IN_BITMAP* pInParam, tagQX_OUT_BITMAP* pOutParam, int nWaitTime);
    int PlayAudioFile(long lLoginID, const tagNET_IN_PLAY_AUDIO_FILE* pInParam, tagNET_OUT_PLAY_FILE_STREAM* pOutParam,
                      int nWaitTime);
    // One request and its reply on a JSON channel: the request's Deserialize
    // result, CLIENT_ERR_TIMEOUT without an answer in time (a wait below 1 is the
    // device's default), a negative channel status, or -1.
    int BlockCommunicate(afk_device_s* device, IPDU* request, int nSequence, int nWaitTime, int reserved,
                         uint8_t* binary, uint32_t binaryLength);
    static int BlockCommunicateCallback(afk_channel_s* channel, const char* data, unsigned int length,
                                        afk_json_channel_param* param, void* exchange);

    // Channel callbacks (receive threads).
    static int QueryRecordFileInfoFunc(void* channel, unsigned char* data, unsigned int length, void* status,
                                       void* user);
    static int QueryRecordFileInfoAsynFunc(void* channel, unsigned char* data, unsigned int length,
                                           void* status, void* user);
    static int NetPlayBackCallBackFunc(void* channel, unsigned char* data, unsigned int length, void* param,
                                       void* user);
    static int DownLoadRecordFunc(void* channel, unsigned char* data, unsigned int length, void* param,
                                  void* user);
    static bool NetPlayBack_ReadDataPauseFunc(bool pause, void* channel);
    static unsigned int pbthreadMain(void* record);
    static int pbthreadproc(void* record);

    // Registry sizes, for callers that watch the module's state.
    size_t PlayBackCount();
    size_t DownloadCount();
    size_t FindCount();
    // Seam for tests: the silent-playback limit of playbacks started from now on.
    void SetSilentLimitMs(unsigned int ms) { m_nSilentLimitMs = ms; }

private:
    // One binary pass of at most 16 entries into `out`; 0 or a code.
    int queryPass(afk_device_s* device, const struct afk_query_record_s& query, bool continued, int waittime,
                  NET_RECORDFILE_INFO* out, int& count, int subType = 0, int outBytes = 3136,
                  bool raw = false);
    bool readFunctionInfo(afk_device_s* device, unsigned char (&block)[2048]);
    int cardCheck(int type, const char* card, int maxLength) const;
    long startPlayBack(struct PlayBackStart& start);
    // True for a live login; otherwise the last error is set.
    bool liveLogin(long lLoginID);
    int stopSequence(st_NetPlayBack_Info* info);
    static void destroyRecord(st_NetPlayBack_Info* info);
    static void joinThread(st_NetPlayBack_Info* info);
    st_NetPlayBack_Info* findPlayBack(long handle);
    st_DownLoad_Info* findDownload(long handle);
    static int sendSpeed(st_NetPlayBack_Info& info, int reserved);
    int speedChange(long lPlayHandle, int step, bool normal);
    long startDownload(afk_device_s* device, st_DownLoad_Info* record, afk_download_channel_param_s& param,
                       const char* fileName, int scType);
    void closeDownload(st_DownLoad_Info* record);
    // Takes a finished query out of the registry: false when it was cancelled.
    bool takeQuery(__st_Query_RecordFile_Info* query);
    template <class Pick>
    void closeWhere(Pick pick);
    // Sends the detach, closes the notice channel, drops the subscription's
    // queued notices and frees it.
    void detachSubscription(CCommunicateInfo* info);
    void dropNotices(const std::function<bool(const RecordInfoNotice&)>& pick);
    template <class Op>
    int onRender(long lPlayHandle, unsigned int refused, unsigned int noRender, Op op);

    CManager* m_pManager;
    QXMutex m_csFind;
    std::list<st_SearchRecord_Info*> m_lstFind;
    QXMutex m_csPlayBack;
    std::list<st_NetPlayBack_Info*> m_lstPlayBack;
    QXMutex m_csDownLoad;
    std::list<st_DownLoad_Info*> m_lstDownLoad;
    QXMutex m_csQuery;
    std::list<__st_Query_RecordFile_Info*> m_lstQuery;
    QXMutex m_csAttach;
    std::list<CAttachQueryRecordFileStateInfo*> m_lstAttach;
    QXMutex m_csSubscribe;
    std::list<CCommunicateInfo*> m_lstSubscribe;
    QXMutex m_csNotify;
    std::list<RecordInfoNotice*> m_lstNotify;
    // Held while notices are handed out.
    QXMutex m_csDeliver;
    unsigned int m_nSilentLimitMs = 60000;
};
