// Files stored on a device and searched over JSON-RPC: media-file searches
// on the device's "mediaFileFind" objects (the find handle is the address of
// the module's find record), and the record search built on them. Multi-file
// downloads and file-stream searches keep their own lists here.
#pragma once

#include <cstdint>
#include <list>

#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "media/record/MediaFileFind.h"

class CManager;
class afk_device_s;
class afk_channel_s;
struct afk_json_channel_param;
struct tagNET_IN_SET_MARK_FILE;
struct tagNET_OUT_SET_MARK_FILE;
struct tagNET_IN_SET_MARK_FILE_BY_TIME;
struct tagNET_OUT_SET_MARK_FILE_BY_TIME;
struct tagNET_IN_GET_MARK_INFO;
struct tagNET_OUT_GET_MARK_INFO;
struct tagNET_IN_DOWNLOAD_MULTI_FILE;
struct tagNET_OUT_DOWNLOAD_MULTI_FILE;
struct MultiFileDownload;
struct FileStreamRecord;
struct __NET_IN_FIND_FRAMEINFO_PRAM;
struct __NET_OUT_FIND_FRAMEINFO_PRAM;
struct __NET_IN_FINDNEXT_FRAMEINFO_PRAM;
struct __NET_OUT_FINDNEXT_FRAMEINFO_PRAM;
struct tagNET_IN_FILE_STREAM_TAGS_INFO;
struct tagNET_OUT_FILE_STREAM_TAGS_INFO;
struct tagNET_IN_FILE_STREAM_GET_TAGS_INFO;
struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO;
struct tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO;
struct tagNET_IN_MOTIONMATCH_PARAM;
struct tagNET_OUT_MOTIONMATCH_PARAM;

// One open media-file search; also the reply context of its requests.
struct st_QueryPic_Info {
    afk_device_s* device;
    int nChannelID;
    unsigned char* pOutBuffer;
    uint32_t nOutCapacity;
    int* pReturnedCount;
    uint32_t nObjectId;
    int nResult;
    int nQueryCode;
    uint32_t nParserOption;
};

class CFileOPerate : public IManagerModule {
public:
    explicit CFileOPerate(CManager* manager) : m_pManager(manager) {}
    ~CFileOPerate() override;
    CFileOPerate(const CFileOPerate&) = delete;
    CFileOPerate& operator=(const CFileOPerate&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // A find handle, 0 on failure with the thread's last error set.
    long FindFile(long lLoginID, int emType, void* pQueryCondition, void* reserved, int nWaitTime);
    int FindNextFile(long lFindHandle, int nFilecount, void* pMediaFileInfo, int maxlen, int* pRetFileCount,
                     int nWaitTime, unsigned int nParserOption);
    int FindClose(long lFindHandle);
    int GetTotalFileCount(long lFindHandle, int* pTotalCount, int nWaitTime);
    int SetFindingJumpOption(long lFindHandle, const __NET_FINDING_JUMP_OPTION_INFO* pOption, int nWaitTime);
    // The record search on devices that answer media-file queries: owned
    // entries appended to `files`, at most `maxCount` (5000 when outside 1..5000).
    int FindRecordFile(long lLoginID, const NET_IN_MEDIA_QUERY_FILE* pCondition, std::list<NET_RECORDFILE_INFO*>& files,
                       int maxCount, int nWaitTime, unsigned int bClip, int nRecordType);

    // Record marks: 0 or an error code.
    int SetMarkFile(long lLoginID, const tagNET_IN_SET_MARK_FILE* pInParam, tagNET_OUT_SET_MARK_FILE* pOutParam,
                    int nWaitTime);
    int SetMarkFileByName(long lLoginID, const tagNET_IN_SET_MARK_FILE* pInParam, tagNET_OUT_SET_MARK_FILE* pOutParam,
                          int nWaitTime);
    int SetMarkFileByTimeEx(long lLoginID, const tagNET_IN_SET_MARK_FILE* pInParam,
                            tagNET_OUT_SET_MARK_FILE* pOutParam, int nWaitTime);
    int SetMarkFileByTime(long lLoginID, const tagNET_IN_SET_MARK_FILE_BY_TIME* pInParam,
                          tagNET_OUT_SET_MARK_FILE_BY_TIME* pOutParam, int nWaitTime);
    int GetMarkInfo(long lLoginID, const tagNET_IN_GET_MARK_INFO* pInParam, tagNET_OUT_GET_MARK_INFO* pOutParam,
                    int nWaitTime);

    // Several files in one session on the device's "mediaFileReader": the
    // download handle (also written to the output), 0 with the last error set.
    long DownLoadMultiFile(long lLoginID, const tagNET_IN_DOWNLOAD_MULTI_FILE* pInParam,
                           tagNET_OUT_DOWNLOAD_MULTI_FILE* pOutParam, int nWaitTime);
    int StopLoadMultiFile(long lDownLoadHandle);
    // The download channel's data callback, on the SDK's I/O thread.
    static int DownLoadMultiFileFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user);
    size_t DownloadCount();

    // A recorded file opened as the device's "fileStream" (the find handle is
    // written to the output), its frame information, tags and motion
    // matching: 0 or an error code.
    int FindFramInfo(long lLoginID, const __NET_IN_FIND_FRAMEINFO_PRAM* pInParam,
                     __NET_OUT_FIND_FRAMEINFO_PRAM* pOutParam, int nWaitTime);
    int FindNextFramInfo(long lFindHandle, const __NET_IN_FINDNEXT_FRAMEINFO_PRAM* pInParam,
                         __NET_OUT_FINDNEXT_FRAMEINFO_PRAM* pOutParam, int nWaitTime);
    int FindFramInfoClose(long lFindHandle);
    int FileStreamSetTags(long lFindHandle, const tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                          tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime);
    int FileStreamClearTags(long lFindHandle, const tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                            tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime);
    int FileStreamGetTags(long lFindHandle, const tagNET_IN_FILE_STREAM_GET_TAGS_INFO* pInParam,
                          tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime);
    int FileStreamFilterTags(long lFindHandle, const tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO* pInParam,
                             tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime);
    int FileStreamMotionMatch(long lLoginID, const tagNET_IN_MOTIONMATCH_PARAM* pInParam,
                              tagNET_OUT_MOTIONMATCH_PARAM* pOutParam, int nWaitTime);

    // The reply callback of the search's JSON channels.
    static int QueryMediaFileFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                  afk_json_channel_param* param, void* user);

    size_t FindCount();

private:
    // Opens a kind-23 channel for `json`, waits up to `waitMs` and closes it;
    // false when no answer came.
    bool Exchange(st_QueryPic_Info& context, const char* json, int jsonLength, int sequence,
                  unsigned char* replyBuffer, int replySize, int waitMs);
    st_QueryPic_Info* lookUp(long lFindHandle);
    // A copy of an open search's record, taken under the search lock.
    bool copyOf(long lFindHandle, st_QueryPic_Info& copy);
    int sendThroughBlock(st_QueryPic_Info& record, IREQ& request, int nWaitTime);
    // Ends the downloads of `device` (every download when null).
    void stopDownloadsOf(afk_device_s* device);
    // A copy of an open stream's record (taken out of the list with `remove`).
    bool lookUpStream(long handle, FileStreamRecord& copy, bool remove);
    // Forgets the streams of `device` (every stream when null).
    void dropStreamsOf(afk_device_s* device);
    int fileStreamTags(long lFindHandle, const tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                       const tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime, bool set);
    int readTags(long lFindHandle, const tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO* filter,
                 tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime);

    CManager* m_pManager;
    std::list<st_QueryPic_Info*> m_lstFinds;
    QXMutex m_csFinds;
    std::list<MultiFileDownload*> m_lstDownloads;
    QXMutex m_csDownloads;
    std::list<FileStreamRecord*> m_lstStreams;
    QXMutex m_csStreams;
};
