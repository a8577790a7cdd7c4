#pragma once
// The container writer's exported functions: a handle of one writer type
// takes encoded frames (SGFrameInfo) and hands the bytes of the container to
// the creator's data callback, as chunks with the position each belongs at
// (SGOutputData). The writer never touches a file itself.
//
// The order of calls: SG_CreateHandle, SG_CreateHeader, SG_InputFrame for
// each frame, SG_CreateTailer (which finishes the container: files are only
// valid after it), SG_DestroyHandle. Every chunk is delivered synchronously,
// on the calling thread, from inside SG_CreateHeader, SG_InputFrame or
// SG_CreateTailer; the data callback must not call back into the same handle.
// One handle is driven by one thread at a time; different handles are
// independent.
//
// Results (SGDefine.h): SG_OK, SG_ERR_HANDLE for a null handle,
// SG_ERR_REFUSED when the call or the frame is refused and nothing was
// written. A frame whose coding the writer type does not carry (below) is
// refused: the caller learns that stream is lost, and may go on with the
// others.

#include "StrovinExport.h"
#include "StreamPackage/SGDefine.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Writer types of SG_CreateHandle: what each writes and the codings it
 * carries (SG_VIDEO_H264 stands for both H.264 numbers). Types whose names
 * share a family write the same container and differ only as said. Writers
 * whose chunks carry positions (SG_SEEK_SET) patch earlier bytes when they
 * finish; their output must honour the positions. The numbers 7 and 10, and
 * every number above 18, give no writer. */
enum {
    /* MP4 family: H.264, MPEG-4 part 2 or Motion JPEG video (one codec per
     * file), with AAC or MPEG audio layer II sound; a file starts at a key
     * frame, sound before it is left out. Positioned chunks; the movie index
     * goes into the reserve of SGHeaderInfo.nReserveSize when it fits, else
     * at the end. */
    SG_TYPE_MP4 = 0,         /* MP4 ("isom") */
    SG_TYPE_MOV = 6,         /* the same as a QuickTime movie ("qt") */
    SG_TYPE_MP4_NOSEEK = 12, /* the same MP4, every sample in a media box of its own */
    SG_TYPE_MP4_64 = 14,     /* the same MP4 with 64-bit offsets, for files past 4 GiB */
    SG_TYPE_MOV_64 = 15,     /* the same movie with 64-bit offsets */

    /* ASF: one video stream (any codec; H.264, MPEG-4 part 2 and Motion JPEG
     * are named in the header) and the sound of the codings with a WAVE
     * format tag: PCM, G.711 A-law and mu-law, G.729, G.721, Microsoft ADPCM,
     * AMR. AAC and MPEG audio layer II have none and are refused. The header
     * is written with the first key frame; frames before it are left out.
     * The stream form declares its sound in that header at once, as 16-bit
     * PCM at 16,000 Hz unless a sound frame it carries came first.
     * Every frame takes whole data packets of 2,076 bytes, so a stream of
     * small frames grows several times its size. */
    SG_TYPE_ASF_FILE = 1,   /* ASF file: positioned chunks, a simple index at the end */
    SG_TYPE_ASF_STREAM = 5, /* the same as a broadcast stream: no index, nothing at the end */

    /* AVI (RIFF with the OpenDML extensions past 1 GiB): any video codec,
     * with the sound codings that have a WAVE format tag (as ASF). Positioned
     * chunks; streams are declared by the header record or by the first
     * frames. */
    SG_TYPE_AVI = 2,

    /* The library's own QXAV frame stream: every frame of any kind and
     * coding wrapped in a QXAV header and tail, appended. No other program
     * reads it; the stream parser does (StreamParser/StreamParserApi.h). A
     * predicted frame before the first key frame is refused. */
    SG_TYPE_QXAV = 3,

    /* FLV: H.264 video and linear PCM sound (SG_AUDIO_PCM8, SG_AUDIO_PCM16);
     * other codings are refused. Starts at an H.264 key frame with a frame
     * rate; appended chunks. */
    SG_TYPE_FLV_FILE = 4,   /* FLV file: finished with an end tag and its header rewritten at position 0 */
    SG_TYPE_FLV_STREAM = 8, /* the same as a stream: the header announces sound, nothing at the end */

    /* RTP packets (RFC 3550; H.264 by RFC 6184, everything else cut into
     * raw pieces), each preceded by its 2-byte length and the custom bytes of
     * SGRtpPackageParam: the framing of a stream connection (with "$" and a
     * channel as custom bytes, RTSP's interleaved data), not a file that
     * other programs read. It writes no header or trailer: SG_CreateHeader
     * answers SG_ERR_REFUSED without a record and SG_CreateTailer always
     * does, so its callers skip both. Settings through SG_SetParam. */
    SG_TYPE_RTP = 9,

    /* Matroska: one video track (H.264, MPEG-4 part 2; another codec gets a
     * track without a codec name), no sound: audio frames are refused. The
     * first key frame needs a frame rate, which times the blocks. Positioned
     * chunks. */
    SG_TYPE_MKV = 13,

    /* WAV: G.711 A-law or 16-bit PCM, one of them per file (the first frame
     * fixes it and is not written), declared as mono at 8,000 Hz; every other
     * coding, and video, is refused. Positioned chunks. */
    SG_TYPE_WAV = 16,

    /* MPEG-2 program streams, appended, one chunk per frame. A predicted
     * frame before the first key frame or audio frame is left out (SG_OK,
     * nothing written). */
    SG_TYPE_PS = 11,      /* standard: any video; sound in MPEG audio layer II only */
    SG_TYPE_PS_QX = 17,   /* the same with the maker's descriptors in its map; sound in AAC or layer II */
    SG_TYPE_PS_GAYS = 18  /* the same cut for the GA/YS platforms: fixed pieces, one 90 kHz clock; any sound
                             but A-law at another rate than 8,000 Hz, its map naming AAC and MPEG audio as such
                             and everything else as G.711 */
};

// A writer of the type, or null for a type without one. A null record, or
// one whose members are 0, takes every default: the bytes then go to a
// callback that drops them. The record is read no further than its dwSize
// (SGDefine.h); nothing is written yet.
STROVIN_API void* SG_CreateHandle(unsigned int type, SGCreateParam* param);
// Deletes the writer without finishing its container; SG_ERR_HANDLE for null.
STROVIN_API int SG_DestroyHandle(void* handle);
// Writes the container's header. A null record declares nothing: the file
// writers take their streams from the frames and answer SG_OK; the RTP
// writer, which writes no header, answers SG_ERR_REFUSED.
STROVIN_API int SG_CreateHeader(void* handle, SGHeaderInfo* info);
// Packs one frame (dwSize must be sizeof(SGFrameInfo)): SG_OK when it was
// taken, or left out as the writer type says; SG_ERR_REFUSED otherwise.
STROVIN_API int SG_InputFrame(void* handle, SGFrameInfo* frame);
// Finishes the container (indexes, sizes patched at their positions). The
// second argument is not read.
STROVIN_API int SG_CreateTailer(void* handle, void* ignored);
// A copy of the header as it would be if the output ended now, to repair an
// output cut short: the MP4 family fills `out` with its movie index and the
// position it belongs at, and answers its byte count; the other writers
// answer 0 (nothing to repair with, `out` emptied or left alone).
// SG_ERR_HANDLE for a null handle; `out` must not be null. The bytes are the
// writer's, valid until its next call.
STROVIN_API int SG_GetBackup(void* handle, SGOutputData* out);
// The kinds of settings of SG_SetParam and SG_GetParam.
#define SG_PARAM_RTP 0 /* the RTP writer's SGRtpPackageParam */
// The RTP writer's settings (SG_PARAM_RTP, `size` at least
// sizeof(SGRtpPackageParam)): SG_OK, or SG_ERR_REFUSED for a null record or a
// short size; without effect (SG_OK, and *size 0 from SG_GetParam) for another
// kind or writer type.
STROVIN_API int SG_SetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int size);
STROVIN_API int SG_GetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int* size);

#ifdef __cplusplus
}  // extern "C"
#endif
