#pragma once
// The play engine's exported interface: ports, opening and feeding streams,
// play control and per-port callbacks, with the records the callbacks get.
//
// Threads, callbacks and what a call made from a callback may do
//
// Which threads call back. A port's decode callbacks, its drained pictures
// (those the decoder gives up at a size change or at the end of the data)
// and the demultiplex, data and information callbacks run on the thread that
// reads and decodes its file or pushed stream, a tiled picture's too (its
// tiles are decoded on threads of their own, which call nothing back). Its
// display, sound, drawing and encode-type change callbacks, and the sound
// and encode-type callbacks of what a clear (PLAY_ResetBuffer, PLAY_Stop, a seek or a turn) takes out of
// the queue, run on the port's render line: one step at a time, made by
// whichever thread finds the line free (a play timer, or a caller whose call
// made a step, after the call has let go of the port). The file-end callback
// runs on a short-lived thread of its own; the index callbacks (file
// reference, index progress, file times) on the threads that index the file:
// they belong to the open file, which a stop leaves and a close ends.
//
// A call made from a callback never waits for a callback, nor for a thread
// that may be in one, of any port: it answers at once, on its own port and on
// another, whatever runs there. So:
// - PLAY_Stop made in a callback stops the port at once and answers 1; the
//   port's threads end on their own after it.
// - PLAY_CloseFile and PLAY_CloseStream made in a callback close the port
//   (1) when no callback of it runs at that moment, the calling one included:
//   so a file-end callback may close its own port. Otherwise they answer 0
//   with PLAY_ERR_CLOSE_IN_CALLBACK as the port's last error and the port
//   stopped, to be closed again outside the callback (or from its file-end
//   callback). The engine never completes a refused close by itself: the
//   port stays taken until the caller's own close from outside the
//   callbacks (the player component hands it to a thread of its own for
//   that), which waits for the port's callbacks to end.
// - PLAY_Play made in a callback on a file port a callback stopped, whose
//   read thread has not ended yet, answers 0 with PLAY_ERR_WAIT_IN_CALLBACK
//   while a callback of the port runs on another thread or the call comes
//   from that read thread itself.
// - PLAY_Pause, PLAY_ResetBuffer, PLAY_OneByOne, PLAY_RefreshPlay and the
//   position calls do their work and return; a step or re-show they ask for
//   is made when the render line is free, without being waited for.
// - A call that finds the port held by another thread's call that may wait
//   for the port's threads (a stop, start, close, pause or step) gives up
//   with 0; PLAY_Stop, PLAY_Play and the closes leave PLAY_ERR_PORT_BUSY as
//   the port's last error.
//
// What a stop and a close promise. No callback of a play begins after
// PLAY_Stop returned, nor of a port after its close returned or was refused:
// a callback that had begun may still end after the call. What the stop owes
// (the sound and encode-type callbacks of what it cleared) is made before it
// returns, on the stopping thread, or never (when the render line was busy
// on another thread). Outside a callback, PLAY_Stop of a file port also
// waits for its read thread, so no decode callback of the play runs once it
// returned, and a close returns once no callback of the port runs, the
// file-end callback included. A start begins a new play: nothing of the
// stopped one follows it.
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

// What FRAME_INFO.nDataType says, and the type the display and sound
// callbacks (fDisplayCBFun, fAudioCBFun) are given.
#define PLAY_DATA_YUV420 3     // packed planar YUV 4:2:0: the Y plane, then U, then V
#define PLAY_DATA_AUDIO8 100   // 8-bit sound samples
#define PLAY_DATA_AUDIO16 101  // 16-bit sound samples

typedef struct FRAME_INFO {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nTimeStamp;
    int32_t nDataType;  // PLAY_DATA_*
    int32_t nFrameRate;
} FRAME_INFO;

// FRAME_DECODE_INFO.nFrameType and FRAME_INFO_EX.nFrameType.
#define PLAY_FRAME_VIDEO 0
#define PLAY_FRAME_AUDIO 1

typedef struct FRAME_DECODE_INFO {
    int32_t nFrameType;  // PLAY_FRAME_VIDEO or PLAY_FRAME_AUDIO
    int32_t reserved0;
    void* pPcm;
    int32_t nPcmLen;
    int32_t reserved1;
    void* pPlane[3];
    int32_t nStride[3];
    int32_t nWidth[3];
    int32_t nHeight[3];
    uint8_t reserved[260];
} FRAME_DECODE_INFO;

typedef struct FRAME_INFO_EX {
    int32_t nFrameType;  // PLAY_FRAME_VIDEO or PLAY_FRAME_AUDIO
    int32_t nFrameID;
    int32_t nTimeStamp;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nFrameRate;
    int32_t nChannels;
    int32_t nBitsPerSample;
    int32_t nSamplesPerSec;
    int32_t nDelayTime;
    uint16_t stFrameTime[8];  // year, month, 0, day, hour, minute, second, millisecond
    int32_t bKeyFrame;
    uint8_t reserved[232];
} FRAME_INFO_EX;

// DEMUX_INFO.nFrameType: the stream parser's frame types.
#define PLAY_DEMUX_VIDEO 1
#define PLAY_DEMUX_AUDIO 2
#define PLAY_DEMUX_DATA 3
// DEMUX_INFO.nFrameSubType: the stream parser's frame sub-type plus 1, so
// that 0 is never a video frame's; a video frame is one of these.
#define PLAY_DEMUX_KEY_FRAME 1  // also the parser's other key-frame kind (its sub-type 8)
#define PLAY_DEMUX_P_FRAME 2
#define PLAY_DEMUX_B_FRAME 3
// DEMUX_INFO.nEncodeType is the stream parser's encode type of the frame.

typedef struct DEMUX_INFO {
    int32_t nFrameType, nFrameSubType, nEncodeType, nFrameID, nWidth, nHeight, nFrameRate;
    int32_t nYear, nMonth, nDay, nHour, nMinute, nSecond, nTimeStamp;
    int32_t nChannels, nBitsPerSample, nSamplesPerSec;
} DEMUX_INFO;

typedef struct DEMUX_FRAME_DATA {
    void* pHeader;
    int32_t nLength;
    int32_t reserved0;
    void* pContent;
    int32_t nFrameBodyLength;
    int32_t bDropFrame;
    uint8_t reserved[128];
} DEMUX_FRAME_DATA;

typedef struct DECODE_DATA_PROCESS_INFO {
    int32_t bProcessed;
    int32_t reserved0;
    unsigned char* pOutBuffer;
    int32_t nOutLength;
    int32_t nOutBufferSize;
} DECODE_DATA_PROCESS_INFO;

typedef void (*fDecCBFun)(int port, char* data, int size, FRAME_INFO* info, void* user, int frameID);
typedef void (*fDecodeCBFun)(int port, FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info, void* user);
typedef void (*fDisplayCBFun)(int port, char* data, int size, int width, int height, int timeStamp, int type,
                              void* user);
typedef void (*fAudioCBFun)(int port, char* data, int length, int timeStamp, int type, void* user);
typedef void (*fFileEndCBFun)(int port, void* user);
typedef void (*fEncChangeCBFun)(int port, void* user);
typedef void (*fEncChangeCBFunEx)(int port, void* user, int width, int height);
typedef void (*fDemuxCBFun)(int port, char* header, int length, DEMUX_INFO* info, DEMUX_FRAME_DATA* data, void* user);
// result of the digital-sign callback, the only one it is given: an
// enciphered frame could not be deciphered, for the port has no key
// (PLAY_SetSecurityKey) or the frame's key check does not match it; the frame
// is dropped.
#define PLAY_DIGITAL_SIGN_FAILED 0
typedef void (*fDigitalSignCBFun)(int port, int frameID, int result, void* user);
typedef void (*fDrawCBFun)(int port, void* view, void* user);
typedef void (*fDrawCBFunEx)(int port, int region, void* view, void* user);
typedef void (*fDecodeDataProcessCBFun)(int port, FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info,
                                        DECODE_DATA_PROCESS_INFO* process, void* user);

// What PLAY_GetLastError answers.
#define PLAY_NOERROR 0
#define PLAY_ERR_VIDEO_DECODE 1  // a video frame could not be decoded: its picture is missing
// pushed bytes are of a type no stream parser reads (MP4, Matroska, ASF:
// files only, played with PLAY_OpenFile): PLAY_InputData refuses them
#define PLAY_ERR_STREAM_TYPE 2
#define PLAY_ERR_CLOSE_IN_CALLBACK 3  // a close made inside a callback was refused: the port stays open, stopped
// a start made inside a callback was refused: the read thread of the port's
// last play still runs a callback (or is the calling thread)
#define PLAY_ERR_WAIT_IN_CALLBACK 4
// a stop, start or close made inside a callback gave up: another thread's
// call held the port and may wait for the port's callbacks
#define PLAY_ERR_PORT_BUSY 5

// The last error of a port since it was last opened: PLAY_ERR_STREAM_TYPE
// once pushed bytes were refused for their type (see PLAY_InputData);
// otherwise PLAY_ERR_VIDEO_DECODE once a video frame could not be decoded
// (damaged data, or a coding or picture format the engine does not decode,
// such as H.264 of more than 8 bits), PLAY_ERR_CLOSE_IN_CALLBACK once a
// close of the port made inside a callback was refused (PLAY_CloseStream),
// PLAY_ERR_WAIT_IN_CALLBACK once a start made inside a callback was refused
// (PLAY_Play) or PLAY_ERR_PORT_BUSY once a call made inside a callback gave
// up on the port, whichever came last; else PLAY_NOERROR. PLAY_NOERROR too
// for a port never opened or outside 0..511. The exported calls answer their
// own failures as 0.
STROVIN_API int PLAY_GetLastError(int port);

// Takes the first free port from 101 up: 1 with its number in *port, or 0.
STROVIN_API int PLAY_GetFreePort(unsigned int* port);
// Changes nothing and answers 1, whatever the number: a port is freed only by
// its close or by a failed open.
STROVIN_API int PLAY_ReleasePort(int port);
// Opens a port for pushed bytes (PLAY_InputData) with a buffer of poolSize
// bytes (0 is refused); a pushed stream is played as it comes, in the open
// mode PLAY_SetStreamOpenMode chose before the open. The stream's type is
// told from its bytes; it may be any type a stream handle of the stream
// parser reads (StreamParser/StreamParserApi.h: those for which
// SP_GetParseType answers SP_PARSE_TYPE_STREAM or SP_PARSE_TYPE_BOTH), among
// them the engine's own frames (as the RTSP client delivers them), MPEG-2
// program and transport streams, raw H.264, H.265, MPEG-4 part 2, MPEG-2 and
// SVAC video, AVI, FLV, WAV, VOB, RealMedia and RTP. MP4, Matroska and ASF
// are read from files only: PLAY_OpenFile plays them.
STROVIN_API int PLAY_OpenStream(int port, unsigned char* head, unsigned int headSize, unsigned int poolSize);
STROVIN_API int PLAY_OpenStreamEx(int port, unsigned char* head, unsigned int headSize, unsigned int poolSize);
// 1 when it closed a taken port, opened or only taken, and freed it; 0 for a
// free port or a number outside 0..511. Made inside a callback of any port,
// it never waits for a callback to end: it answers 0 at once while a
// callback of the port it closes runs (the calling one among them, but for
// the file-end callback, which may close its own port); the port then stays
// open, stopped at once, with PLAY_ERR_CLOSE_IN_CALLBACK as its last error,
// to be closed again outside the callback. PLAY_CloseFile answers alike.
STROVIN_API int PLAY_CloseStream(int port);
STROVIN_API int PLAY_CloseStreamEx(int port);
STROVIN_API int PLAY_OpenFile(int port, char* path);
STROVIN_API int PLAY_CloseFile(int port);
STROVIN_API int PLAY_CreateFile(char* path);
STROVIN_API int PLAY_DestroyFile(int port);
// Pushes stream bytes; 1 when they were taken. 0 when the port's buffer is
// full (push the same bytes again later), the port is not playing pushed
// bytes, or the stream is of a type no stream parser reads (PLAY_OpenStream
// lists the types a pushed stream may be). The type is told from the
// stream's first bytes, which may take more than one push: until it is
// known, pushes answer 1 and their bytes are kept. The push that makes such
// a type known answers 0, and so does every push after it (the port's last
// error is then PLAY_ERR_STREAM_TYPE) until the port's stream starts afresh
// (PLAY_ResetSourceBuffer, PLAY_Stop); a type that only the stream's end
// makes known is named by the last error after PLAY_Flush. The parser keeps
// the end of a frame it has not seen whole: the end of a pushed stream is
// told with PLAY_Flush, without which its last frames never play and the file
// end callback never comes.
STROVIN_API int PLAY_InputData(int port, unsigned char* data, unsigned int size);
STROVIN_API int PLAY_InputVideoData(int port, unsigned char* data, unsigned int size);
STROVIN_API int PLAY_InputAudioData(int port, unsigned char* data, unsigned int size);
STROVIN_API int PLAY_CreateStream(unsigned int poolSize);
STROVIN_API int PLAY_DestroyStream(int port);
// Open modes of a port for pushed bytes (PLAY_SetStreamOpenMode, before the
// open); PLAY_GetStreamOpenMode also answers PLAY_STREAM_FILE for a port
// playing a file opened by PLAY_OpenFile.
#define PLAY_STREAM_REALTIME 0     // live: paced by the delay settings, late frames dropped
#define PLAY_STREAM_FILE_STREAM 1  // a recording pushed in pieces: every frame played
#define PLAY_STREAM_FILE 2
STROVIN_API int PLAY_SetStreamOpenMode(int port, unsigned int mode);
STROVIN_API int PLAY_GetStreamOpenMode(int port);
// The pushed bytes not yet through the source: 0 once every frame parsed
// from them has been delivered, its demux callback returned.
STROVIN_API unsigned int PLAY_GetSourceBufferRemain(int port);
STROVIN_API int PLAY_ResetSourceBuffer(int port);
STROVIN_API int PLAY_SetSourceBufCallBack(int port, unsigned int threshold, void* callback, void* user,
                                          void* reserved);
// The buffers of PLAY_ResetBuffer and PLAY_GetBufferValue: the bytes pushed
// and not yet parsed (PLAY_BUF_VIDEO_SOURCE and PLAY_BUF_AUDIO_SOURCE share
// them), and the decoded pictures and sound frames waiting to be played.
#define PLAY_BUF_VIDEO_SOURCE 1
#define PLAY_BUF_AUDIO_SOURCE 2
#define PLAY_BUF_VIDEO_RENDER 3
#define PLAY_BUF_AUDIO_RENDER 4
STROVIN_API int PLAY_ResetBuffer(int port, unsigned int type);
STROVIN_API unsigned int PLAY_GetBufferValue(int port, unsigned int type);
STROVIN_API int PLAY_SetDelayTime(int port, int delay, int threshold);
// Tells a port that its pushed stream has ended: the frames the parser still
// holds are played, and the file end callback (PLAY_SetFileEndCallBack)
// follows the last of them.
STROVIN_API int PLAY_Flush(int port);
// The video decoder of PLAY_SetEngine; hardware decoding is refused where the
// machine has none. The render has one mode only: a renderType other than
// PLAY_RENDER_DEFAULT is refused.
#define PLAY_DECODE_KEEP 0 // the decoder in use stays
#define PLAY_DECODE_SOFTWARE 1
#define PLAY_DECODE_HARDWARE 2
#define PLAY_RENDER_DEFAULT 0 // the render's one mode
STROVIN_API int PLAY_SetEngine(int port, int decodeType, int renderType);
// 1, or 0 for a negative count.
STROVIN_API int PLAY_SetDecodeThreadNum(int port, int count);
// Flags of PLAY_SetDecodeStrategy (H.264), which say what a port shows after
// a damaged frame. Whatever the strategy, a frame the decoder cannot decode
// at all (a damaged slice header, a picture whose parameter sets never came)
// shows nothing, and neither does any frame after it until the next key
// frame, which starts the decoder afresh; PLAY_GetLastError then answers
// PLAY_ERR_VIDEO_DECODE. So a stream whose only key frame is damaged in that
// way shows nothing.
// - 0 (the default, and every strategy for the other codecs): damage within
//   a picture that the decoder can conceal is concealed, filled in from the
//   rest of the picture and the pictures before it, and the picture and
//   those after it are shown.
// - PLAY_DECODE_STRATEGY_EXPLODE: a damaged picture is given up at its first
//   error instead of concealed, so every damaged frame the decoder notices
//   shows nothing until the next key frame.
// - PLAY_DECODE_STRATEGY_FRAME_GAP: a picture whose frame number shows that
//   frames are missing before it is left out instead of decoded against
//   references that are not there, and so are the pictures after it, until
//   the frame numbers follow on again from the last picture kept or an IDR
//   picture comes.
// A negative strategy, or one set while decoding, is refused.
#define PLAY_DECODE_STRATEGY_EXPLODE 8
#define PLAY_DECODE_STRATEGY_FRAME_GAP 16
STROVIN_API int PLAY_SetDecodeStrategy(int port, int strategy);

// The window of PLAY_Play: a window of the platform shows the pictures in it.
// A null window decodes without showing anything, as fast as it can (the
// callbacks still get every picture and sound frame): the display callback
// gets each decoded picture once, in order, the last of them before the file
// end callback, and none after it unless a call (a seek, a step) brings
// more. PLAY_WINDOW_NONE plays without showing at the normal pace. With a
// window or PLAY_WINDOW_NONE, a late picture may be left out to catch up,
// and the last picture is shown again, the display callback included, while
// none is due: every 500 ms while nothing is queued (after the end of a file
// too) and every 100 ms while paused.
#define PLAY_WINDOW_NONE ((void*)-1)
STROVIN_API int PLAY_Play(int port, void* window);
STROVIN_API int PLAY_Stop(int port);
STROVIN_API int PLAY_Pause(int port, unsigned int pause);
STROVIN_API int PLAY_Fast(int port);
STROVIN_API int PLAY_Slow(int port);
STROVIN_API int PLAY_SetPlaySpeed(int port, float speed);
STROVIN_API int PLAY_OneByOne(int port);
STROVIN_API int PLAY_OneByOneBack(int port);
STROVIN_API int PLAY_BackOne(int port);
STROVIN_API int PLAY_Back(int port);
#define PLAY_DIRECTION_FORWARD 0
#define PLAY_DIRECTION_BACKWARD 1
// A file's direction; 0 when it is already in force or the file's index is not yet complete.
STROVIN_API int PLAY_SetPlayDirection(int port, unsigned int direction);
STROVIN_API int PLAY_RefreshPlay(int port);
STROVIN_API int PLAY_RefreshPlayEx(int port, int region);
STROVIN_API int PLAY_SetPlayMethod(int port, int startTime, int slowTime, int fastTime, int failedTime);
// level 0 to 2,500 (others refused): the play method's start and fast times
// become level x 40 ms and its failed time 8 times that (PLAY_SetPlayMethod).
STROVIN_API int PLAY_AdjustFluency(int port, int level);
// rate in frames a second: the play speed becomes rate over the stream's
// frame rate; 0 while no frame rate is known.
STROVIN_API int PLAY_ChangeRate(int port, int rate);
// How sound and pictures keep in step (PLAY_SetAVSyncType).
#define PLAY_AVSYNC_BY_ORDER 0  // in the order they came
#define PLAY_AVSYNC_BY_TIME 1   // by their time stamps
STROVIN_API int PLAY_SetAVSyncType(int port, int type);

// The decode callbacks (PLAY_SetDecCallBack and its kin, PLAY_SetDecodeCallBack,
// PLAY_SetMultiFrameDecCallBack) run on the thread that decodes the port's
// frames, one at a time and in decoding order. The display and sound callbacks
// (PLAY_SetVisibleDec*, PLAY_SetDisplayCallBack, PLAY_SetAudioCallBack) run
// one at a time per port, in playing order, on whichever engine or caller
// thread makes the port's render step. The two groups may run at the same
// time; the data each callback gets stays unchanged until it returns.
STROVIN_API int PLAY_SetDecCallBack(int port, fDecCBFun callback);
STROVIN_API int PLAY_SetDecCallBackEx(int port, fDecCBFun callback, void* user);
STROVIN_API int PLAY_SetDecodeCallBack(int port, fDecodeCBFun callback, void* user);
STROVIN_API int PLAY_SetVisibleDecCallBack(int port, fDecCBFun callback, void* user);
STROVIN_API int PLAY_SetVisibleDecodeCallBack(int port, fDecodeCBFun callback, void* user);
STROVIN_API int PLAY_SetDisplayCallBack(int port, fDisplayCBFun callback, void* user);
STROVIN_API int PLAY_SetAudioCallBack(int port, fAudioCBFun callback, void* user);
// What the decode callbacks get (PLAY_SetDecCBStream); both by default.
#define PLAY_DECCB_VIDEO 1
#define PLAY_DECCB_AUDIO 2
#define PLAY_DECCB_BOTH 3
STROVIN_API int PLAY_SetDecCBStream(int port, int stream);
STROVIN_API int PLAY_SetFileEndCallBack(int port, fFileEndCBFun callback, void* user);
STROVIN_API int PLAY_SetFileEndMsg(int port, void* window, unsigned int message);
STROVIN_API int PLAY_SetEncChangeMsg(int port, void* window, unsigned int message);
STROVIN_API int PLAY_SetEncTypeChangeCallBack(int port, fEncChangeCBFun callback, void* user);
STROVIN_API int PLAY_SetEncTypeChangeCallBackEx(int port, fEncChangeCBFunEx callback, void* user);
STROVIN_API int PLAY_SetDemuxCallBack(int port, fDemuxCBFun callback, void* user);
STROVIN_API int PLAY_SetDigitalSignCallBack(int port, fDigitalSignCBFun callback, void* user);
STROVIN_API int PLAY_RigisterDrawFun(int port, fDrawCBFun callback, void* user);
STROVIN_API int PLAY_RigisterDrawFunEx(int port, int region, fDrawCBFunEx callback, void* user);
// kind of the watermark callbacks: what the frame's watermark is.
#define PLAY_WATERMARK_NONE (-1)   // the frame is no intact watermark frame (any other frame)
#define PLAY_WATERMARK_TEXT 0      // text
#define PLAY_WATERMARK_PICTURE 1   // a JPEG or BMP picture
// verdict of the watermark callbacks: the stream parser's check of the frame.
#define PLAY_WATERMARK_VERDICT_OTHER 0           // damaged in another way (e.g. refused by the elementary-stream parser)
#define PLAY_WATERMARK_VERDICT_INTACT 1          // the frame passed every check
#define PLAY_WATERMARK_VERDICT_MARK_FAILED 2     // the watermark's CRC-32 does not match its data
#define PLAY_WATERMARK_VERDICT_DAMAGED 3         // the frame's length, header checksum or data check failed
#define PLAY_WATERMARK_VERDICT_FRAMES_LOST 4     // frames were lost before this one
#define PLAY_WATERMARK_VERDICT_STRAY_TRAILER 6   // a frame trailer where a frame header was expected
// While either watermark callback is set, every frame of the port goes to it
// (to the extended one when both are) and to nothing else: none is
// demultiplexed, decoded or shown.
typedef void (*fWaterMarkCBFun)(char* content, int kind, int length, int length2, int verdict, void* user);
typedef void (*fWaterMarkCBFunEx)(int port, char* content, unsigned int time, int kind, int length, int length2,
                                  int verdict, void* user);
typedef void (*fOSDInfoCBFun)(int port, void* osd, int length, void* user);
typedef void (*fFishEyeInfoCBFun)(int port, unsigned char correctMode, unsigned short radius, unsigned short circleX,
                                  unsigned short circleY, unsigned int ratioWidth, unsigned int ratioHeight,
                                  unsigned char gain, unsigned char denoiseLevel, unsigned char installStyle,
                                  void* user);
typedef void (*fMultiSensorCBFun)(int port, unsigned char* sensor, int cols, int rows, int width, int height,
                                  void* user);

STROVIN_API int PLAY_SetWaterMarkCallBack(int port, fWaterMarkCBFun callback, void* user);
STROVIN_API int PLAY_SetWaterMarkCallBackEx(int port, fWaterMarkCBFunEx callback, void* user);
STROVIN_API int PLAY_SetOSDInfoCallBack(int port, fOSDInfoCBFun callback, void* user);
STROVIN_API int PLAY_SetFishEyeInfoCallBack(int port, fFishEyeInfoCBFun callback, void* user);
STROVIN_API int PLAY_SetMultiSensorCallBack(int port, fMultiSensorCBFun callback, void* user);
// type PLAY_DATA_PROCESS_AUDIO: the callback may replace each decoded sound
// frame before it is played (setting bProcessed); any other type only stores the callback.
#define PLAY_DATA_PROCESS_AUDIO 1
STROVIN_API int PLAY_SetDecodeDataProcessCallBack(int port, int type, fDecodeDataProcessCBFun callback, void* user);
typedef void (*fFileRefCBFun)(int port, void* user);
// result: PLAY_FILE_INDEX_USABLE once a file's index is complete, or
// PLAY_FILE_INDEX_UNUSABLE when none could be made (the file then plays in
// sequence only).
#define PLAY_FILE_INDEX_UNUSABLE 0
#define PLAY_FILE_INDEX_USABLE 1
typedef void (*fFileRefCBFunEx)(int port, int result, void* user);
typedef void (*fFileTimeCBFun)(int port, unsigned int begin, unsigned int end, void* user);
// kind PLAY_AVICONVERT_FRAME_RATE or PLAY_AVICONVERT_PICTURE_SIZE changed;
// setting *reopen with a name in the 512-byte buffer continues the conversion
// in that file.
#define PLAY_AVICONVERT_FRAME_RATE 1
#define PLAY_AVICONVERT_PICTURE_SIZE 2
typedef void (*fAVIConvertCBFun)(int port, int kind, void* user, int* reopen, char* name);
typedef void (*fRecordDataCBFun)(int port, unsigned char* data, int length, long long position, void* user);
// Types of the IVS callback whose data are the stream parser's IVS records
// (StreamParser/IVSParser.h, as its SP_ParseIVS decodes them): an array of
// SP_IVS_TRACK_EX_INFO, an array of SP_IVS_COMMON_OBJ_INFO, and an A1 track
// frame whole.
#define PLAY_IVS_TRACK_EX 6
#define PLAY_IVS_COMMON_OBJECT 7
#define PLAY_IVS_TRACK_A1 10
// The other types: a data frame of the stream handed on whole, named by the
// stream parser's sub-type of the frame. extra is the type itself, except
// where said.
#define PLAY_IVS_DATA_14 4
#define PLAY_IVS_JSON 5       // sub-type 15: IVS data as JSON text, which the overlay drawer draws
#define PLAY_IVS_DATA_12 9
#define PLAY_IVS_DATA_21 11   // extra: 3 bytes, the frame's prefix bytes
#define PLAY_IVS_DATA_22 12   // extra: 6 bytes, two 16-bit info words, then two info bytes
#define PLAY_IVS_DATA_10 13
typedef void (*fIVSCBFun)(char* data, int type, int length, int frameID, void* extra, void* user);
typedef void (*fAnalyzePositionCBFun)(int port, void* datetime, void* user);
typedef void (*fMultiFrameDecCBFun)(int port, int choice, char* data, int size, FRAME_INFO* info, void* user,
                                    int reserved);
// DEC_EXT_INFO_DATA.nInfoType: the video encode type of the frame the
// information came with. Only the SVAC decoder gives information: its
// extension record of nInfoLength (4,128) bytes at pInfoData.
#define PLAY_DEC_INFO_SVAC 11
typedef struct DEC_EXT_INFO_DATA {
    int32_t nInfoType;  // PLAY_DEC_INFO_SVAC
    int32_t nInfoLength;
    unsigned char* pInfoData;
    uint8_t reserved[8];
} DEC_EXT_INFO_DATA;
typedef void (*fDecInfoCBFun)(int port, DEC_EXT_INFO_DATA* info, void* user, int reserved);
typedef void (*fIndexProgressCBFun)(int port, float progress, void* user);
typedef void (*fDoubleVisibleDecCBFun)(int port, char* first, int firstSize, int firstWidth, int firstHeight,
                                       char* second, int secondSize, int secondWidth, int secondHeight, void* user);
typedef void (*fPercentCBFun)(int port, int percent, void* user);
STROVIN_API int PLAY_SetFileRefCallBack(int port, fFileRefCBFun callback, void* user);
STROVIN_API int PLAY_SetFileRefCallBackEx(int port, fFileRefCBFunEx callback, void* user);
STROVIN_API int PLAY_SetIVSCallBack(int port, fIVSCBFun callback, void* user);
STROVIN_API int PLAY_SetFileTimeDoneCallBack(int port, fFileTimeCBFun callback, void* user);
STROVIN_API int PLAY_SetAnalyzePositionCallback(int port, fAnalyzePositionCBFun callback, void* user);
// Which layer of an SVAC stream PLAY_ChooseFrame shows; other numbers are refused.
#define PLAY_FRAME_CHOICE_BASE 0
#define PLAY_FRAME_CHOICE_ENHANCEMENT 1
STROVIN_API int PLAY_ChooseFrame(int port, int frameID);
STROVIN_API int PLAY_SetMultiFrameDecCallBack(int port, fMultiFrameDecCBFun callback, void* user);
STROVIN_API int PLAY_SetDecInfoCallBack(int port, fDecInfoCBFun callback, void* user);
STROVIN_API int PLAY_RenderPrivateData(int port, int render, int reserved);
// Small queries about the last shown frame (PLAY_QueryInfo's type).
#define PLAY_QUERY_FRAME_TIME 1
#define PLAY_QUERY_FRAME_RATE 2
#define PLAY_QUERY_MEDIA_INFO 3
#define PLAY_QUERY_FRAME_NUMBER 4
#define PLAY_QUERY_RENDER_TIME 5
#define PLAY_QUERY_SOURCE_TIME 6
#define PLAY_QUERY_RENDER_NUMBER 7
STROVIN_API int PLAY_QueryInfo(int port, int type, char* buffer, int length, int* answerLength);
STROVIN_API int PLAY_SetFileIndexProgressCallBack(int port, fIndexProgressCBFun callback, void* user);
STROVIN_API int PLAY_SetDoubleVisibleDecCallBack(int port, fDoubleVisibleDecCBFun callback, void* user);
STROVIN_API int PLAY_SetPercentCallBack(int port, unsigned int begin, unsigned int end, fPercentCBFun callback,
                                        void* user);
// Kept for callers written against older engines: they store nothing and answer 0.
STROVIN_API int PLAY_SetVerifyCallBack(int port, void* callback, void* user);
STROVIN_API int PLAY_SetMultiFrameCallBack(int port, void* callback, void* user);
STROVIN_API int PLAY_SetGPSCallBack(int port, void* callback, void* user);
STROVIN_API int PLAY_SetSorrelWaterMarkCallBack(int port, void* callback, void* user);

// The encryption types a frame may declare for an outside decryption
// routine: PLAY_ENCRYPT_OUTSIDE_FIRST and up. PLAY_InitThirdPartyLibrary's
// key-management routine takes PLAY_ENCRYPT_KMC.
#define PLAY_ENCRYPT_OUTSIDE_FIRST 4
#define PLAY_ENCRYPT_KMC 4
// An outside decryption routine for frames of one encryption type; a second
// routine for a type already taken, or a ninth, is refused. Any function may
// be null; the engine never calls pfnDeInit.
typedef struct ThirdDecryptHook {
    int nType;  // PLAY_ENCRYPT_OUTSIDE_FIRST or above
    int (*pfnInit)(void);  // once per process, before the first decryption
    int (*pfnDeInit)(void);
    void* (*pfnOpen)(void);  // a decryption handle, null for failure
    // *outLen holds the room behind out on entry and the bytes written on
    // return; an answer below 1 is a failure.
    int (*pfnDecrypt)(void* handle, unsigned char* in, unsigned int inLen, unsigned char* out, unsigned int* outLen);
    int (*pfnClose)(void* handle);
} ThirdDecryptHook;

STROVIN_API int PLAY_Register3rdDecryptHook(ThirdDecryptHook* hook);
STROVIN_API int PLAY_InitThirdPartyLibrary(int port, const char* kmcRuvIP, int kmcRuvPort, const char* macAddr);

#ifdef __cplusplus
}  // extern "C"
#endif

static_assert(sizeof(FRAME_INFO) == 20, "FRAME_INFO layout");
static_assert(sizeof(FRAME_DECODE_INFO) == 344, "FRAME_DECODE_INFO layout");
static_assert(sizeof(FRAME_INFO_EX) == 292, "FRAME_INFO_EX layout");
static_assert(sizeof(DEMUX_INFO) == 68, "DEMUX_INFO layout");
static_assert(sizeof(DEMUX_FRAME_DATA) == 160, "DEMUX_FRAME_DATA layout");
static_assert(sizeof(DEC_EXT_INFO_DATA) == 24, "DEC_EXT_INFO_DATA layout");
static_assert(sizeof(DECODE_DATA_PROCESS_INFO) == 24, "DECODE_DATA_PROCESS_INFO layout");
static_assert(sizeof(ThirdDecryptHook) == 48, "ThirdDecryptHook layout");
