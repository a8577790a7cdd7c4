#pragma once
/* The parser's exported function interface. Handles are small integers
   (1..4095); 0 is never valid. Every function that does not create a handle
   returns SP_OK (0) or one of the result codes below, whose texts
   SP_ErrorToString gives; a handle's last failing code stays as its last
   error (SP_GetLastError).

   Two kinds of handle:
   - a stream handle (SP_CreateStreamParser, SP_CreateStreamParserEx) takes
     bytes pushed by the caller (SP_ParseData) and hands out the frames it
     finds (SP_GetOneFrame) until they are all taken; SP_FlushBuffer at the
     stream's end hands out what is still held back;
   - a file handle (the SP_CreateFileParser calls) reads a file on a thread
     of its own, hands each frame it finds to the index callback, and then
     reads frames back by their index numbers. */

#include "StrovinExport.h"
#include "StreamParser/FrameInfo.h"

#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes. */
enum {
    SP_OK = 0,
    SP_ERR_INVALID_HANDLE = 1,   /* 0, above 4095, destroyed, or a handle of the other kind */
    SP_ERR_FILE_TYPE = 2,
    SP_ERR_STREAM_TYPE = 3,      /* no parser of the handle's kind reads the type: a file of a type
                                    without a file reader (a transport or program stream: push it
                                    through a stream handle), or a stream handle given a type read
                                    from files only (SP_PARSE_TYPE_FILE: ASF, MP4, Matroska) or a
                                    number no parser knows */
    SP_ERR_CREATE_THREAD = 4,
    SP_ERR_CLOSE_THREAD = 5,
    SP_ERR_NULL_PARAM = 6,       /* a pointer argument is null, a length negative, a record too small */
    SP_ERR_INDEX_RANGE = 7,      /* an index number outside the file's index */
    SP_ERR_FILE_SIZE_ZERO = 8,
    SP_ERR_FILE_FORMAT = 9,      /* the file's structure is broken */
    SP_ERR_FILE_READ = 10,
    SP_ERR_FILE_OPEN = 11,
    SP_ERR_BUFFER_OVERFLOW = 12,
    SP_ERR_NO_MEMORY = 13,
    SP_ERR_LIST_EMPTY = 14,      /* no frame waits; a file's index is still empty */
    SP_ERR_IVS_VERSION = 15,     /* also: the stream's type is not recognised in the bytes pushed so far */
    SP_ERR_IVS_OBJECT_COUNT = 16,
    SP_ERR_IVS_PARSE_TYPE = 17,
    SP_ERR_IVS_TOO_SHORT = 18    /* SP_ParseIVS: the metadata is too short (its text reads "Unknown error!") */
};

/* What SP_GetParseType answers from its fixed table: which handles read a
   stream type. */
enum {
    SP_PARSE_TYPE_NONE = 0,   /* not listed */
    SP_PARSE_TYPE_STREAM = 1, /* stream handles only: a file of the type is pushed through one */
    SP_PARSE_TYPE_FILE = 2,   /* file handles only: ASF, MP4, Matroska; a stream handle refuses them */
    SP_PARSE_TYPE_BOTH = 3
};

/* The flags of SP_GetIndexCount and SP_GetAllIndex: which index entries
   they count and copy. Any of the kinds may be or-ed together;
   SP_INDEX_ALL takes every entry, the video frames of other sub-types
   (watermarks, the QXAV kinds) included, which no other flag takes. */
enum {
    SP_INDEX_ALL = -1,
    SP_INDEX_VIDEO_I = 0x01, /* video frames of sub-type SP_FRAME_SUB_TYPE_I */
    SP_INDEX_VIDEO_P = 0x02, /* of SP_FRAME_SUB_TYPE_P */
    SP_INDEX_VIDEO_B = 0x04, /* of SP_FRAME_SUB_TYPE_B */
    SP_INDEX_AUDIO = 0x08,
    SP_INDEX_DATA = 0x10
};

/* The kind of parameter record SP_SetParam and SP_GetParam take; any other
   kind does nothing. */
enum { SP_PARAM_RTP = 0 };

/* The key type of SP_StreamEncryptKey and SP_FileEncryptKey: the AES key
   (16, 24 or 32 bytes) of encrypted QXAV and ZIRU frames. */
enum { SP_KEY_TYPE_AES = 1 };

typedef struct SP_RTP_PARAM {
    int32_t unused;
    int32_t encodeType;
    int32_t payloadType;
    int32_t audioSample;
    int32_t audioChannels;
    int32_t channelCount;
    int32_t channelId;
    int32_t discardFlag;
    int32_t audioPayloadType;
    int32_t audioEncodeType;
    int32_t deinterlace;
    int32_t frameRate;
} SP_RTP_PARAM;

typedef struct SP_LOAD_PARAM {
    uint64_t reserved0;
    uint64_t moduleHandle;
    uint64_t reserved[7];
} SP_LOAD_PARAM;

/* The file handle's callbacks, called on its own thread: the first argument
   identifies the parser (it is not the handle), the last is the caller's
   user pointer. The index callback gets each frame and its index entry
   (frameData valid during the call only) with the progress in percent; an
   answer of SP_INDEX_NO_FRAME_DATA (or any negative one) tells the reader
   that frame bytes are not wanted during the scan (later calls may carry
   none; reading back by index is unchanged), any other answer is ignored;
   after the last frame
   (and the file-information callback) it is called once more with null
   frame and index records and progress 100: the scan has ended. */
#define SP_INDEX_NO_FRAME_DATA (-1)
typedef int (*SP_INDEX_CALLBACK)(void* parser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int progress, void* user);
typedef int (*SP_INDEX_CALLBACK_EX)(void* parser, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index,
                                    int progress, void* user);
typedef int (*SP_FILEINFO_CALLBACK)(void* parser, SP_FILE_INFO* info, void* user);

STROVIN_API int SP_LoadLibrary(SP_LOAD_PARAM* param);
STROVIN_API int SP_ReleaseLibrary(void);

/* Stream handles. The buffer size is a hint (callers pass 0x100000): the
   buffers grow as needed. SP_CreateStreamParser recognises the type from the
   bytes; SP_CreateStreamParserEx takes it (SP_STREAM_TYPE_UNKNOWN: recognise
   it). Both answer 0 when no handle can be made. */
STROVIN_API intptr_t SP_CreateStreamParser(int bufferSize);
STROVIN_API intptr_t SP_CreateStreamParserEx(int streamType, int bufferSize);
/* The stream type of a handle: SP_STREAM_TYPE_UNKNOWN until recognised. */
STROVIN_API int SP_GetStreamType(intptr_t handle, int* streamType);
/* Which handles read a stream type (SP_PARSE_TYPE_*); needs no handle. */
STROVIN_API int SP_GetParseType(int streamType, int* parseType);
/* Pushes the next bytes of the stream. The parser reads them in place: they
   must stay unchanged until the next push, flush or clear on the handle.
   Every frame found is waiting for SP_GetOneFrame when it returns; take
   them all before the next push or flush, which drops the frames not taken.
   Until the type is recognised a push answers SP_ERR_IVS_VERSION and the
   bytes are kept (up to 4 MB). A type read from files only (SP_GetParseType
   gives SP_PARSE_TYPE_FILE: ASF, MP4, Matroska; open those with a file
   handle) or a number no parser knows is refused with SP_ERR_STREAM_TYPE,
   from the push that settles the type on and by the flush. A null data
   pointer or a negative length answers SP_ERR_NULL_PARAM and changes
   nothing. */
STROVIN_API int SP_ParseData(intptr_t handle, unsigned char* data, int length);
/* Takes the oldest waiting frame: SP_OK, or SP_ERR_LIST_EMPTY when none
   waits. The frame's pointers are the handle's, valid until the next push,
   flush or clear on it, or SP_Destroy. */
STROVIN_API int SP_GetOneFrame(intptr_t handle, SP_FRAME_INFO* frame);
STROVIN_API int SP_GetOneFrameEx(intptr_t handle, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
/* Hands a decryption key (SP_KEY_TYPE_AES) to the handle; it takes effect
   at the next push. */
STROVIN_API int SP_StreamEncryptKey(intptr_t handle, unsigned int keyType, unsigned char* key, unsigned int keyLength);
/* Points *data at the bytes kept back for the next push (valid until then)
   and writes their number. */
STROVIN_API int SP_GetRemainData(intptr_t handle, unsigned char** data, int* length);
/* The stream has ended: hands out (for SP_GetOneFrame) the frames still
   held back, the last one and any a type recognised only at the end gives.
   Without it a stream's last frames never come out. */
STROVIN_API int SP_FlushBuffer(intptr_t handle);
/* Drops every byte kept back and every frame waiting, as at a jump in the
   stream: the bytes pushed next are read as a fresh handle of the type
   recognised so far reads them (frame numbers and clocks start again), and,
   while no type is recognised yet, as a fresh handle recognises one (the
   bytes before the clear are not judged); the settings of SP_SetParam and
   the key stay. */
STROVIN_API int SP_ClearBuffer(intptr_t handle);
/* The RTP parameters of a stream handle (kind SP_PARAM_RTP, size at least
   sizeof(SP_RTP_PARAM)). The handle keeps what SP_SetParam gives, also
   before its type is recognised: the parser the recognition makes starts
   with them. SP_GetParam gives the parser's values, or what the caller set
   where the parser has none (a type that takes no RTP parameters, or no
   type yet); 0 for what was never set. */
STROVIN_API int SP_SetParam(intptr_t handle, int kind, SP_RTP_PARAM* param, unsigned int size);
STROVIN_API int SP_GetParam(intptr_t handle, int kind, SP_RTP_PARAM* param, unsigned int* size);

/* File handles. Each reads the file in the background, on a thread of its
   own, from when it returns; 0 when the file cannot be opened or no reader
   reads its type. The end of the scan is learnt from the index callback's
   last call (null frame and index), or by polling SP_GetProcess until it
   gives 100; the index calls may be used during the scan, and see the
   entries found so far. The Ex forms take the stream type
   (SP_STREAM_TYPE_UNKNOWN: recognise it); Ex1 and Ex2 add the
   file-information callback, called once before the scan's end (not for a
   slice); Ex2 hands each frame's SP_FRAME_INFO_EX as well. A slice parser
   scans only length bytes from byte start (both 0 or more, else the whole
   file). */
STROVIN_API intptr_t SP_CreateFileParser(const char* path, SP_INDEX_CALLBACK callback, void* user);
STROVIN_API intptr_t SP_CreateFileParserEx(int streamType, const char* path, SP_INDEX_CALLBACK callback, void* user);
STROVIN_API intptr_t SP_CreateFileParserEx1(int streamType, const char* path, SP_INDEX_CALLBACK callback,
                                            SP_FILEINFO_CALLBACK fileInfoCallback, void* user);
STROVIN_API intptr_t SP_CreateFileParserEx2(int streamType, const char* path, SP_INDEX_CALLBACK_EX callback,
                                            SP_FILEINFO_CALLBACK fileInfoCallback, void* user);
STROVIN_API intptr_t SP_CreateSliceParser(const char* path, SP_INDEX_CALLBACK callback, void* user, long long start,
                                          long long length);
/* Hands a decryption key (SP_KEY_TYPE_AES) to a file handle: frames read
   back by index from then on are deciphered with it (the scan, already
   running when the handle was returned, may hand out its frames without). */
STROVIN_API int SP_FileEncryptKey(intptr_t handle, unsigned int keyType, unsigned char* key, unsigned int keyLength);
/* The scan's progress in percent, 100 once it has ended. */
STROVIN_API int SP_GetProcess(intptr_t handle, int* percent);
/* Index entry number `number` and its frame, read back as SP_GetFrameByIndex
   does. Entries are numbered from 0 in the order the scan found them, every
   frame of every kind, whatever flags another call counts by: 0 to the
   count SP_GetIndexCount(handle, SP_INDEX_ALL, ...) gives, minus 1. Another
   number answers SP_ERR_INDEX_RANGE (SP_ERR_LIST_EMPTY while the index is
   still empty). */
STROVIN_API int SP_GetOneIndex(intptr_t handle, int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame);
STROVIN_API int SP_GetOneIndexEx(intptr_t handle, int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame,
                                 SP_FRAME_INFO_EX* ext);
/* The number of index entries of the kinds the flags (SP_INDEX_*) name. */
STROVIN_API int SP_GetIndexCount(intptr_t handle, int flags, int* count);
/* Copies the entries of the kinds the flags name, in index order, into the
   arrays (either may be null), at most capacity of them; count gets the
   number copied. */
STROVIN_API int SP_GetAllIndex(intptr_t handle, int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames,
                               int capacity, int* count);
/* Reads back the frame of the entry whose number index->index carries
   (SP_ERR_INDEX_RANGE for a number outside the index), filling both
   records. A frame read back is the handle's: its bytes are valid until the
   next read back or SP_Destroy, to be read, not written (they may lie in
   the window through which the handle reads the file). */
STROVIN_API int SP_GetFrameByIndex(intptr_t handle, SP_INDEX_INFO* index, SP_FRAME_INFO* frame);
STROVIN_API int SP_GetFrameExByIndex(intptr_t handle, SP_INDEX_INFO* index, SP_FRAME_INFO* frame,
                                     SP_FRAME_INFO_EX* ext);

/* Ends a handle; a file handle's scan is stopped and waited for. */
STROVIN_API int SP_Destroy(intptr_t handle);
/* The code of the handle's latest failing call (SP_OK if none failed yet;
   success never clears it), or SP_ERR_INVALID_HANDLE. */
STROVIN_API int SP_GetLastError(intptr_t handle);
/* Points *text at the fixed English text of a result code (the library's,
   never to be freed); needs no handle. */
STROVIN_API int SP_ErrorToString(int code, char** text);

#ifdef __cplusplus
}  // extern "C"
#endif

static_assert(sizeof(SP_RTP_PARAM) == 48, "SP_RTP_PARAM layout");
static_assert(sizeof(SP_LOAD_PARAM) == 72, "SP_LOAD_PARAM layout");
