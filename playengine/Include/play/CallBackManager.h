/*
 * Application callbacks are registered by code, each as a function with its user pointer, and the
 * engine reports its events through the On... methods. A registration becomes a pair in an atomic
 * table with one entry per code, which reporting threads read without a lock. The Fill helpers
 * build the public records out of the engine's, and a gate shared with the file-end threads
 * decides whether a stopped or closed port may still call out. Decoded pictures and sound are also
 * selected by a stream choice that starts as both.
 */
#pragma once
// Holder of the functions registered on one port, and the one place that turns
// the engine's frame records into the records those functions receive.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "StreamParser/IVSParser.h"
#include "VideoRender.h"
#include "play/CallbackGate.h"
#include "play/IvsDrawer.h"
#include "play/PlayApi.h"
#include "play/PlayRecords.h"
#include "play/PlaySettingsApi.h"
#include "play/RecordServices.h"

namespace qxplay {

// The codes run without gaps from CB_CODE_FIRST to CB_CODE_LAST, and these two bounds size the
// slot table: 8354 - 8321 + 1 = 34 entries. A code added at the end must move CB_CODE_LAST with
// it, or the table has no entry for it. The CB_KEY_ values name integer settings and take no slot.
enum {
    CB_CODE_FIRST = 8321,
    CB_AVI_CONVERT = 8321,
    CB_DEC = 8322,
    CB_DECODE = 8323,
    CB_DISPLAY = 8324,
    CB_SOURCE_BUF = 8325,
    CB_FILE_REF = 8326,
    CB_FILE_REF_EX = 8327,
    CB_FILE_END = 8328,
    CB_FILE_TIME = 8329,
    CB_AUDIO = 8330,
    CB_ENC_CHANGE = 8331,
    CB_ENC_CHANGE_EX = 8332,
    CB_DEMUX = 8333,
    CB_OSD = 8334,
    CB_WATERMARK = 8335,
    CB_WATERMARK_EX = 8336,
    CB_VISIBLE_DEC = 8337,
    CB_VISIBLE_DECODE = 8338,
    CB_IVS = 8339,
    CB_DRAW = 8340,
    CB_DRAW_EX = 8341,
    CB_FILE_INFO_FRAME = 8342,
    CB_ANALYZE_POSITION = 8343,
    CB_FISHEYE_INFO = 8344,
    CB_RECORD_DATA = 8345,
    CB_MULTI_FRAME_DEC = 8346,
    CB_DEC_INFO = 8347,
    CB_FILE_INDEX_PROGRESS = 8348,
    CB_DIGITAL_SIGN = 8349,
    CB_DOUBLE_VISIBLE_DEC = 8350,
    CB_DATA_SUBTYPE10 = 8351,
    CB_PERCENT = 8352,
    CB_SENSOR = 8353,
    CB_DECODE_DATA_PROCESS = 8354,
    CB_CODE_LAST = 8354,
    CB_KEY_IVS_FRAME_ID = PLAY_KEY_IVS_FRAME_ID,
    CB_KEY_DEC_STREAM = PLAY_KEY_DECCB_STREAM,
};

class CCallBackManager : public ISFVideoRenderCallback,
                         public IVideoDrawQuery,
                         public ISFDecInfoCallback,
                         public Property {
public:
    explicit CCallBackManager(int port);
    virtual ~CCallBackManager();
    CCallBackManager(const CCallBackManager&) = delete;
    CCallBackManager& operator=(const CCallBackManager&) = delete;

    int SetCallBack(int code, void* function, void* user) override;
    int SetInt32(int key, int value) override;
    int SetDecCBStream(unsigned int stream);
    int SetFileEndMsg(void* window, unsigned int message);
    int SetEncChangeMsg(void* window, unsigned int message);
    // The flag table behind this has 17 entries, so the region numbers it can hold are 0 to 16.
    int RegisterDrawFunEx(int region, int enabled);
    bool HasCallBack(int code) const;
    void SetIvsDrawer(CIvsDrawer* drawer) { m_pIvsDrawer = drawer; }
    // The door of the port's callbacks (every dispatch goes through it).
    CCallbackGate& Gate() { return *m_gate; }

    int OnVideoDecodeCallBack(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, int choice);
    int OnAudioDecodeCallBack(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio);
    int OnDisplayVideoCallBack(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, DEC_OUTPUT_PARAM* second,
                               int delay);
    int OnDisplayAudioCallBack(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio);
    int OnAudioDecodeDataProcessCallBack(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio,
                                         DECODE_DATA_PROCESS_INFO* info);
    int OnEncTypeChangeCallBack(__SF_FRAME_INFO* frame);
    // The dewarped picture changed size: the size-change callbacks hear it
    // (the stored decoded size stays).
    int OnFishEyeSizeChangeCallBack(int width, int height);
    int OnDemuxCallBackFunc(__SF_FRAME_INFO* frame);
    int OnDigitalSignCallBack(int frameId, int result);
    int OnWaterMarkCallBack(__SF_FRAME_INFO* frame);
    int OnOSDInfoCallBackFunc(__SF_FRAME_INFO* frame);
    int OnFishEyeInfoCallback(__SF_FRAME_INFO* frame);
    int OnSensorInfoCallBack(__SF_FRAME_INFO* frame);
    int OnFileEndCBFunc(__SF_PLAY_DIRECTION direction);
    // File stage: the file source's, file parser's and index-traverse threads.
    int OnFileRefCallBackFunc(int result);
    int OnFileIndexProgressCallBack(float progress);
    int OnFileTimeDoneCallBack(unsigned int begin, unsigned int end);
    // A motion event found by the file search, with its picture.
    int OnFileInfoFrameCallback(void* image, void* frame);
    int OnAnalyzePositionCallback(__DATETIME_INFO* datetime);
    int OnCutRecordProgress(int percent);
    // Reports of the port's recorder, on the writing thread.
    int OnAVIConvertCallbackFunc(int kind, int* reopen, char* path);
    int OnRecordDataCallBack(unsigned char* data, int length, long long position);
    int OnDataCallBackFunc(__SF_FRAME_INFO* frame);
    int OnIVS(int parseType, void* data, int length);
    // Static, so that it fits a plain function pointer; `user` is then the only way to reach a
    // manager from here.
    static int cbIVS(SP_IVS_PARSE_TYPE parseType, void* data, int length, void* user);
    int onVideoDraw(void* window, void* view, void* region) override;
    bool WillDraw(void* region) override;
    int OnDecInfoCallBack(DEC_EXT_INFO* info) override;

private:
    // Function and user pointer travel as one unit: swapping a single pointer to the pair keeps a
    // reader from seeing a new function with the old user value.
    struct Slot {
        void* function;
        void* user;
    };
    // Returns a copy, which stays usable after the manager and its pairs are gone. Being const, it
    // cannot take m_slotsLock, which is not mutable, so the lookup rests on the atomic load alone.
    Slot Get(int code) const;
    static void FillAudioInfo(const __SF_FRAME_INFO& frame, FRAME_INFO& info);
    static void FillVideoInfoEx(const __SF_FRAME_INFO& frame, const DEC_OUTPUT_PARAM& picture, FRAME_INFO_EX& ex);
    static void FillAudioDecode(const __SF_FRAME_INFO& frame, const __SF_AUDIO_DECODE& audio,
                                FRAME_DECODE_INFO& decode, FRAME_INFO_EX& ex);
    void CallIvs(const Slot& ivs, void* data, int type, int length, void* extra) const;
    // With PLAY_DECCB_VIDEO this is true and WantsAudio false; PLAY_DECCB_BOTH makes both true,
    // and a value outside the three known ones makes both false.
    bool WantsVideo() const { return m_nDecCBStream == PLAY_DECCB_VIDEO || m_nDecCBStream == PLAY_DECCB_BOTH; }
    bool WantsAudio() const { return m_nDecCBStream == PLAY_DECCB_AUDIO || m_nDecCBStream == PLAY_DECCB_BOTH; }

    int m_nPort;
    // Shared with the file-end threads, which may outlive the manager.
    std::shared_ptr<CCallbackGate> m_gate = std::make_shared<CCallbackGate>();
    // Decoding, display and the second picture have a converter each, so that one path does not
    // disturb the conversion of another.
    CYuvConvert m_decodeConvert;
    CYuvConvert m_displayConvert;
    CYuvConvert m_secondConvert;
    std::atomic<int> m_nDecCBStream{PLAY_DECCB_BOTH};
    std::atomic<int> m_nIvsFrameID{-1};
    // The atomic covers the pointer, not the drawer behind it: the drawer must outlive any draw
    // that has already loaded it.
    std::atomic<CIvsDrawer*> m_pIvsDrawer{nullptr};  // the graph's, not owned
    // Entry 0 stands for CB_CODE_FIRST; CB_DISPLAY, for example, is 8324 - 8321 = 3.
    std::atomic<Slot*> m_slots[CB_CODE_LAST - CB_CODE_FIRST + 1];
    // A replaced pair stays here because another thread may have loaded its pointer just before
    // the swap; freeing it at once would leave that thread reading released memory. The list
    // therefore grows with registrations, not with codes.
    std::vector<std::unique_ptr<Slot>> m_allSlots;  // every pair ever published, freed with the manager
    std::mutex m_slotsLock;
    void* m_hFileEndWnd = nullptr;
    unsigned int m_nFileEndMsg = 0;
    void* m_hEncChangeWnd = nullptr;
    unsigned int m_nEncChangeMsg = 0;
    // No real picture measures -1, so the first decoded size differs from the stored one.
    int m_nLastWidth = -1;
    int m_nLastHeight = -1;
    std::atomic<int> m_bRegionDraw[17];
};

}  // namespace qxplay
