#pragma once
// The play engine of one port: owns every stage a frame passes through, from
// the stream source through decoding and post-processing to the play method
// and the renderers, and listens to each of them.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "MultiDecode.h"
#include "VideoDecode.h"
#include "VideoRender.h"
#include "fisheye.h"
#include "audio/AudioDecode.h"
#include "audio/AudioRecorder.h"
#include "audio/AudioRender.h"
#include "play/Aes.h"
#include "play/CallBackManager.h"
#include "play/CheckFrame.h"
#include "play/FileStreamSource.h"
#include "play/IvsDrawer.h"
#include "play/KtKMCAdapater.h"
#include "play/MotionDetect.h"
#include "play/NetStreamSource.h"
#include "play/PlayMethod.h"
#include "play/PlayApi.h"
#include "play/PlayPositionRecords.h"
#include "play/RecordServices.h"
#include "play/ThirdDecrypt.h"
#include "record/PreRecord.h"
#include "record/Recorder.h"

namespace qxplay {

// The display region the second fisheye view is drawn in.
constexpr int kSecondFisheyeRegion = 16;

enum {
    STREAM_MODE_REALTIME = PLAY_STREAM_REALTIME,
    STREAM_MODE_FILE_STREAM = PLAY_STREAM_FILE_STREAM,
    STREAM_MODE_FILE = PLAY_STREAM_FILE
};
static_assert(SF_PLAY_FORWARD == PLAY_DIRECTION_FORWARD && SF_PLAY_BACKWARD == PLAY_DIRECTION_BACKWARD,
              "the play directions callers pass are the engine's");

class CPlayGraph : public INetFrame,
                   public ISFDataCallback,
                   public ISFFileSourceListener,
                   public IPlayMethod,
                   public IMultiVideoDecode,
                   public ISFFileFrameInfoListener,
                   public IRecordEventListener,
                   public Property {
public:
    explicit CPlayGraph(int port);
    ~CPlayGraph() override;
    CPlayGraph(const CPlayGraph&) = delete;
    CPlayGraph& operator=(const CPlayGraph&) = delete;

    // Opening, feeding, starting and stopping.
    int OpenFile(char* path);
    int CloseFile();
    int OpenStream(unsigned int bufferSize);
    int CloseStream();
    int InputData(char* data, unsigned int len);
    int Play(void* window);
    int Pause(unsigned int pause);
    // waitThreads: the stop waits for the file's read thread to end; a stop
    // made inside a callback leaves that to the next start or close.
    int Stop(bool waitThreads = true);
    // A stop left the file's read thread to end on its own: a start or close
    // waits for it (unless it runs a callback or is this thread).
    bool ThreadsMayRun() const { return m_fileSource.StopPending(); }
    bool MayWaitForThreads();
    CCallbackGate& Gate() { return m_callBackManager.Gate(); }
    int SetStreamOpenMode(unsigned int mode);
    int GetStreamOpenMode() const;
    unsigned int GetSourceBufferRemain() { return m_netSource.GetRemainDataSize(); }
    int ResetSourceBuffer() { return m_netSource.ClearRemainData(); }
    int ResetBuffer(unsigned int type);
    unsigned int GetBufferValue(unsigned int type);
    // PLAY_ERR_STREAM_TYPE once pushed bytes of this opening were refused for
    // their type, else the last of PLAY_ERR_VIDEO_DECODE (a video frame could
    // not be decoded) and the refusals of calls made inside a callback
    // (PLAY_ERR_CLOSE_IN_CALLBACK, PLAY_ERR_WAIT_IN_CALLBACK,
    // PLAY_ERR_PORT_BUSY), else PLAY_NOERROR.
    int GetLastError() const { return m_netSource.TypeRefused() ? PLAY_ERR_STREAM_TYPE : m_nLastError.load(); }
    void SetLastError(int code) { m_nLastError = code; }

    // Play control.
    int SetPlaySpeed(float speed);
    float GetPlaySpeed() const { return m_fSpeed; }
    int Fast() { return SetPlaySpeed(m_fSpeed * 2); }
    int Slow() { return SetPlaySpeed(m_fSpeed / 2); }
    int OneByOne();
    int OneByOneBack();
    int SetPlayDirection(unsigned int direction);
    int SetPlayMethod(int start, int slow, int fast, int failed);
    int AdjustFluency(int level);
    int ChangeRate(int rate);
    int SetAVSyncType(int type) { return m_playMethod.SetAVSyncType(type); }
    int RefreshPlay();
    void GetPlayMethodTimes(int* start, int* slow, int* fast, int* failed) const;

    // Callbacks and settings.
    int SetCallBack(int code, void* function, void* user) override;
    int SetInt32(int key, int value) override;
    int RegisterDrawFun(void* function, void* user);
    int RegisterDrawFunEx(int region, void* function, void* user);
    int SetDecodeDataProcessCallBack(int type, void* function, void* user);
    int RenderPrivateData(int flag);
    int QueryInfo(int type, char* buffer, int length, int* answerLength);
    int SetReordPosition(unsigned int begin, unsigned int end);
    int SetFileEndMsg(void* window, unsigned int message) { return m_callBackManager.SetFileEndMsg(window, message); }
    int SetEncChangeMsg(void* window, unsigned int message)
    {
        return m_callBackManager.SetEncChangeMsg(window, message);
    }

    // Frame protection.
    int SetSecurityKey(const unsigned char* key, unsigned int len);
    int SetDecodeKey(const unsigned char* key, unsigned int len);
    static int Register3rdDecryptHook(ThirdDecryptHook* hook)
    {
        return C3rdDecryptBase::Register3rdDecryptHook(hook);
    }
    static int InitThirdPartyLibrary(const char* kmcRuvIP, int kmcRuvPort, const char* macAddr)
    {
        return CKtKMCAdapater::Initial(kmcRuvIP, kmcRuvPort, macAddr);
    }
    static unsigned int GetCRC32(const unsigned char* data, unsigned int len);

    // Post-processing settings.
    void SetLargePicAdjustment(int value) { m_nLargePicAdjustment = value; }
    void SetRotateAngle(int angle) { m_nRotateAngle = angle; }
    void SetScale(int width, int height)
    {
        m_nScaleWidth = width;
        m_nScaleHeight = height;
    }

    // Listener faces.
    int onNetFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame) override;
    int onNetData(unsigned char* data, unsigned int len, int rawFlag) override;
    int onThreadEnd() override;
    int onFinished(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index) override;
    int onFileFrame(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* entry, int mode) override;
    int onFileData(unsigned char* data, unsigned int len) override;
    int OnCutRecordProgress(int percent) override;
    int OnIndexFinished(int result) override;
    int OnFileTime(unsigned int begin, unsigned int end) override;
    int OnIndexInfo(__SF_AVINDEX_INFO* entry, int last) override;
    int OnFileSeek() override;
    int OnFileIndexProgress(float progress) override;
    int OnPlayVideo(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, int bThrow) override;
    int OnPlayLastVideo(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, int flag) override;
    int OnPlayAudio(__SF_AUDIO_DECODE* audio, __SF_FRAME_INFO* frame, int bThrow) override;
    int OnPlayFinished(__SF_PLAY_DIRECTION direction) override;
    int GetRenderBufTime(__SF_AUDIO_DECODE* audio) override { return m_audioRender.GetRenderBufTime(audio); }
    int ReleaseBuffer(DEC_OUTPUT_PARAM* picture, bool flag) override;
    int GetAudioFrameNum() override { return m_netSource.GetAudioFrameNum(); }
    int GetSourceDelayTime() override { return m_netSource.GetDelayTime(); }
    // Input is refused beyond the failed time: what lies behind more than
    // that would not have been taken in.
    int GetLiveBufferLimit() override { return m_nFailedTime; }
    int OnMultiVideoDecodeFinished(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index,
                                   DEC_OUTPUT_PARAM* picture) override;

    // Position, time and queries of a file's play.
    int SetPlayPos(float position);
    float GetPlayPos();
    unsigned int GetFileTime();
    int GetFileTotalFrames() { return m_fileSource.GetTotalFrames(); }
    unsigned int GetPlayedTime();
    unsigned int GetPlayedTimeEx();
    int SetPlayedTimeEx(unsigned int ms);
    int GetPlayedFrames();
    int GetCurrentFrameNum() { return GetPlayedFrames(); }
    int SetCurrentFrameNum(unsigned int frameNum);
    int GetCurrentFrameRate() const { return m_nCurFrameRate; }
    float GetCurrentFrameRateEx() const;
    int GetKeyFramePos(unsigned int value, unsigned int kind, FRAME_POS* pos);
    int GetNextKeyFramePos(unsigned int value, unsigned int kind, FRAME_POS* pos);
    int GetKeyFramePosByAbsTime(_SYSTEMTIME* time, FRAME_POS* pos);
    int GetNextKeyFramePosByAbsTime(_SYSTEMTIME* time, FRAME_POS* pos);
    int SetPlayedAbsTime(__DATETIME_INFO* time);
    int SetPlayPosByFileOffset(unsigned int offset);
    int GetRealFrameBitRate(double* bitRate);
    int GetPictureSize(int* width, int* height);
    int GetRefValue(unsigned char* buffer, unsigned int* length);
    int SetRefValue(unsigned char* buffer, unsigned int length);
    int GetIRefValue(unsigned char* buffer, int* length);
    int GetPlayState(__SF_PLAY_STATE* state);
    int Seek(__SF_DATETIME_INFO* time);
    int IsPaused() const { return m_bPause; }
    bool PlaysFile() const { return m_nStreamOpenMode == STREAM_MODE_FILE; }

    // Snapshots of the last shown picture, and encoding a caller's picture.
    int CatchPic(const char* file);
    int CatchPicEx(const char* file, int format);
    int CatchResizePic(const char* file, int width, int height, int format);
    int GetPicBMP(unsigned char* buffer, unsigned int size, unsigned int* pictureSize);
    int GetPicBMPEx(unsigned char* buffer, unsigned int size, unsigned int* pictureSize, int width, int height,
                    int bmpType);
    int GetPicJPEG(unsigned char* buffer, unsigned int size, unsigned int* pictureSize, int quality);
    int GetPicTIFF(unsigned char* buffer, unsigned int size, unsigned int* pictureSize);
    int GetLastYUVFrame(FRAME_DECODE_INFO* info);
    static int ConvertToBmpFile(unsigned char* data, int size, int width, int height, int yuvType, const char* file);
    static int ConvertToBmpFileEx(unsigned char* data, int size, int width, int height, int yuvType,
                                  const char* file, int bmpType);
    static int ConvertToJpegFile(unsigned char* data, int width, int height, int yuvType, int quality,
                                 const char* file);
    static int ConvertToTiffFile(unsigned char* data, int size, int width, int height, int yuvType,
                                 const char* file);

    // Sound of the port: on and off, volume, scaling, channels and sides.
    int PlaySound();
    int StopSound();
    int SetVolume(unsigned short volume);
    unsigned short GetVolume();
    int ChooseAudio(int channel, int flag) { return m_audioRender.ChooseAudio(channel, flag); }
    int GetAudioChooseState(int channel, int* state) { return m_audioRender.GetAudioChooseState(channel, state); }
    int GetAudioChannels(int* count);
    int EnableAudioChannel(int side, int enable) { return m_audioRender.EnableAudioChannel(side, enable); }
    int SetSEnhanceMode(int mode) { return m_audioRender.SetSEnhanceMode(mode); }
    int SetDouble(int key, double value) override;
    int GetDouble(int key, double* value) override;

    // Display regions and picture adjustment.
    int SetDisplayRegion(unsigned int region, __SF_RECT* source, __SF_RECT* destination, void* window, int enable);
    int SetColor(int brightness, int contrast, int saturation, int hue);
    int GetColor(int* brightness, int* contrast, int* saturation, int* hue) const;
    int SetPicQuality(int highQuality)
    {
        m_nPicQuality = highQuality;
        return 1;
    }
    int GetPictureQuality(int* quality) const;
    int VerticalSyncEnable(int enable) { return m_videoRender.VerticalSyncEnable(enable); }
    int Scale(float scale, int region);
    int Translate(float x, float y, int region);
    int SetIdentity(int region);
    float GetScale(int region) { return m_videoRender.GetScale(region); }
    float GetTranslateX(int region) { return m_videoRender.GetTranslateX(region); }
    float GetTranslateY(int region) { return m_videoRender.GetTranslateY(region); }
    int CleanScreen(float red, float green, float blue, float alpha, int region);
    int SetDisplayScale(float scale, int region) { return m_videoRender.SetDisplayScale(scale, region); }
    int OutsideRender(unsigned int region, int x, int y, int width, int height);

    // Engine settings beyond the integer keys: reads, per-region 3-D values,
    // stereo views and split processing.
    int GetInt32(int key, int* value) override;
    int GetDoubleRegion(unsigned int region, int key, double* value);
    CVideoRender& VideoRender() { return m_videoRender; }
    int SplitProc(int mode);
    int SplitProcUpdate(void* areas);
    // The main video-algorithm chain, and the second fisheye view's chain,
    // made on first demand (the second region's start calls this).
    CVideoAlgorithmProc& VideoAlgorithm() { return m_videoAlgorithm; }
    CVideoAlgorithmProc& SecondVideoAlgorithm();

    // Fisheye dewarping (slot 4), its electronic PTZ and second region, and
    // the optional enhancement processors (slots 0 to 3): 1 success, 0 not.
    int StartFisheye();
    int StartFisheyeEx(int startType, int funcType, MHFPTZ_INITPARAM* initParam, int channelCount,
                       const FISHEYE_Size* maxOutput);
    int OptFisheyeParams(int operation, FISHEYE_OptParam* options);
    int FisheyeEptzUpdate(FISHEYE_EPtzParam* command, int secondRegion);
    int FisheyeSecondRegion(void* window, FISHEYE_OptParam* options, int enable);
    int StopFisheye();
    int StartDeHaze();
    int SetDehazeParams(int airLight, int autoAirLight, int autoRun);
    int StopDeHaze();
    int StartIVSE();
    int SetIVSEParams(void* params, int enable);
    int StopIVSE();
    int StartEdgeEnhance(int level, int mode);
    int StopEdgeEnhance();
    int StartVideoStable();
    int StopVideoStable();

    // Recording and conversion of what the port plays, the pre-record ring,
    // and the process-wide microphone capture.
    int StartDataRecord(char* file, int type);
    int StartDataRecordEx(char* file, int type, void* callback, void* user);
    int WriteData(unsigned char* data, unsigned int length);
    int StopDataRecord() { return m_recorder.Close(); }
    int StartAVIConvert(char* file, void* callback, void* user);
    int StopAVIConvert() { return m_recorder.Close(); }
    int StartAVIResizeConvert(char* file, int width, int height);
    int StopAVIResizeConvert() { return m_recorder.Close(); }
    int SetupPrepareTime(unsigned int seconds, const char* folder);
    int StartPrepareRecord(char* file);
    int StopPrepareRecord();
    int GetRecordOpenType() const { return m_recorder.GetOpenType(); }
    static int OpenAudioRecord(AudioRecordBlockCallback callback, int bits, int rate, int length, void* user);
    static int CloseAudioRecord();
    static int SetAudioRecScaling(double scale);
    static int GetAudioRecScaling(double* scale);
    int OnFrameRateChanged(unsigned int rate, unsigned int seconds, int* reopen, char* path) override;
    int OnResolutionChanged(unsigned int width, unsigned int height, unsigned int seconds, int* reopen,
                            char* path) override;
    int OnRecordDataCallBack(unsigned char* data, int length, long long position) override;

    // Motion search over the file's index.
    int SetFileInfoFrameCallback(void* function, int picFormat, void* user);
    int StartFileFrameDetect(const __FILE_INFO_FRAME_SEARCH* search);
    int StopFileFrameDetect();
    int OnFileInfoFrame(__FILE_INFO_FRAME* frame) override;
    void FeedMotionDetect(const __SF_AVINDEX_INFO& entry, bool last, bool video);

    CPlayMethod& PlayMethod() { return m_playMethod; }
    CNetStreamSource& NetSource() { return m_netSource; }
    CFileStreamSource& FileSource() { return m_fileSource; }
    CCheckFrame& FrameChecker() { return m_checkFrame; }
    int GetPort() const { return m_nPort; }
    int GetFailedTime() const { return m_nFailedTime; }

    // Frame path steps, reachable for the tests of their rules.
    int DealFrame(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* record, int mode);
    int ThrowFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame);
    int GetFrameCostTime(__SF_FRAME_INFO* frame);
    void ChangeRealStreamPlaySpeed();
    // 0 nothing to do, 1 deciphered, -1 no key, -2 wrong key, -3 no memory
    // for the frame's copy.
    int ProcessAes(__SF_FRAME_INFO* frame);
    int ProcessThirdPartyDecrypt(__SF_FRAME_INFO* frame);
    bool CheckSecurityKey(__SF_FRAME_INFO* frame);
    int ProcessYuvData(int decodeResult, __SF_FRAME_INFO* frame, DEC_INPUT_PARAM& input, DEC_OUTPUT_PARAM& decoded,
                       DEC_OUTPUT_PARAM& result);
    void SetCurrentFrameRate(int rate, float exact)
    {
        m_nCurFrameRate = rate;
        m_fCurFrameRate = exact;
    }

private:
    int DecodeVideo(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* record, int mode);
    int DecodeAudio(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame, int mode);
    int DecodeData(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame, int mode);
    int DecodeFrame(__SF_AVINDEX_INFO* record, DEC_OUTPUT_PARAM* out);
    int ProcessMultiDecode(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* record, DEC_REF_FRAME* ref);
    int CheckFrame(__SF_FRAME_INFO* frame) { return m_checkFrame.CheckFrame(frame, 0); }
    void FlushFrame(__SF_PLAY_DIRECTION direction);
    // After a turn of a file's direction: up to 2 s for the play method to
    // handle the seek's target.
    bool WaitForHandledFrame(int frameNum);
    int WaterMarkCheck(__SF_FRAME_INFO* frame);
    // Points the frame at a copy of its bytes that the graph owns, so that
    // deciphering never writes where the frame was handed in; false when no
    // copy could be made.
    bool TakeOwnCopy(__SF_FRAME_INFO* frame);
    void RenderPicture(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, bool callbacks);

    // Post-processing steps.
    int GetProcessFrame(DEC_OUTPUT_PARAM* picture);
    int DoubleDecodeAndDeinterlace(int decodeResult, __SF_FRAME_INFO* frame, DEC_INPUT_PARAM& input,
                                   DEC_OUTPUT_PARAM& decoded, DEC_OUTPUT_PARAM& out);
    int Deinterlace(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int RotateAngle(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int LumaStretch(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int AdjustColor(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int Scale(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int ProcessVideoAlgorithm(CVideoAlgorithmProc* chain, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int WeaveFields(DEC_OUTPUT_PARAM* first, DEC_OUTPUT_PARAM* second, DEC_OUTPUT_PARAM* out);
    void ResetVideoAlgorithm(__SF_FRAME_INFO* frame, int stride);

    CFileStreamSource m_fileSource;
    CNetStreamSource m_netSource;
    CVideoDecode m_videoDecode;
    CAudioDecode m_audioDecode;
    CPlayMethod m_playMethod;
    CVideoRender m_videoRender;
    CAudioRender m_audioRender;
    CRecorder m_recorder;
    std::unique_ptr<CPreRecord> m_pPreRecord;  // under m_graphLock
    int m_nPort;
    CCallBackManager m_callBackManager;
    CSFMutex m_graphLock;
    CSFMutex m_keyLock;
    CIvsDrawer m_ivsDrawer;
    CVideoAlgorithmProc m_videoAlgorithm;
    // The chain of a second fisheye view (region 16), made on first demand
    // and kept until the graph goes; read by the render thread.
    std::atomic<CVideoAlgorithmProc*> m_pSecondAlgorithm{nullptr};
    std::mutex m_secondAlgorithmLock;
    // The dewarped picture's size (0 while fisheye is off): written by the
    // render path, read and cleared by the API.
    std::atomic<int> m_nFishEyeOutWidth{0}, m_nFishEyeOutHeight{0};
    // The types of the last extended fisheye start, for the second region.
    int m_nFishEyeStartType = 0, m_nFishEyeFuncType = 0;
    CCheckFrame m_checkFrame;
    // Made by the thread that decodes the first tiled frame, stopped by a
    // stop on any thread: taken under m_multiDecodeLock.
    std::unique_ptr<CMultiDecode> m_pMultiDecode;
    std::mutex m_multiDecodeLock;
    CMultiDecode* TileDecoder(bool make);
    std::unique_ptr<C3rdDecryptBase> m_pThirdDecrypt;
    // The current frame's bytes while they are deciphered and decoded.
    std::vector<unsigned char> m_ownFrameBytes;
    std::unique_ptr<unsigned char[]> m_pDataProcessBuffer;

    std::atomic<int> m_nStreamOpenMode{STREAM_MODE_REALTIME};
    std::atomic<int> m_bStop{0};
    void* m_hWnd = nullptr;
    std::atomic<int> m_bPause{0};
    std::atomic<int> m_nLargePicAdjustment{0};
    // Set once the caller chose the decoder's thread count; fast play then
    // keeps it instead of raising it at key frames.
    std::atomic<bool> m_bCallerThreadNum{false};
    std::atomic<int> m_nPicQuality{0};
    std::atomic<int> m_nBrightness{0}, m_nContrast{128}, m_nSaturation{64}, m_nHue{0};
    std::atomic<float> m_fSpeed{1.0f};
    std::atomic<int> m_nCurFrameRate{0};
    std::atomic<float> m_fCurFrameRate{0.0f};
    std::atomic<int> m_nRotateAngle{-1};
    std::atomic<int> m_bDehazeStopped{0};
    std::atomic<int> m_nLastError{0};
    std::atomic<int> m_nStartTime{120000}, m_nSlowTime{0}, m_nFastTime{240000}, m_nFailedTime{1920000};
    // The last key frame's picture size, set by the decoding thread as it
    // resets the picture processors, read by the calls that start one: both
    // under m_pictureSizeLock, so that a processor never starts with a size
    // the decoder has just replaced.
    std::mutex m_pictureSizeLock;
    int m_nLastWidth = 0, m_nLastHeight = 0, m_nLastStride = 0;
    char m_szKeyCheck[64] = {};
    int m_nKeyDigestLen = 0;
    aes_ctx_t* m_pAesCtx = nullptr;
    __SF_AVINDEX_INFO m_frameInfoTable[26];
    std::atomic<int> m_nDecodeDataProcess{0};
    std::atomic<int> m_nAudioChannels{0};
    std::atomic<int> m_nScaleWidth{0}, m_nScaleHeight{0};
    __DATETIME_INFO m_lastIndexTime{};
    // The direction the play method plays a file in; frames the file source
    // read in the other one before it turned are dropped.
    std::atomic<int> m_nFileDirection{SF_PLAY_FORWARD};
    // The frame time shown when SetPlayedTimeEx last sought, and the time it
    // asked for: until another picture is handled the played time reads back
    // as the time asked for.
    // Motion search: the condition, the detector, and a decoder with its own
    // picture buffers for the events' pictures (the port's pool stays with
    // the port's own play).
    std::unique_ptr<__FILE_INFO_FRAME_SEARCH> m_pSearch;
    std::unique_ptr<CMotionDetect> m_pMotionDetect;
    std::unique_ptr<CVideoDecode> m_pFileFrameDecode;
    std::unique_ptr<CRefFramePool> m_pFileFramePool;
    std::atomic<int> m_nFileFramePicFormat{0};
    std::atomic<long long> m_nSeekFrameTime{-1};
    std::atomic<unsigned int> m_nSeekRequestedMs{0};
};

}  // namespace qxplay
