/* A C caller of the container writer that sees only the installed headers:
 * it has ffmpeg make an H.264 elementary stream and AAC, 16-bit PCM and
 * A-law sound, cuts them into frames itself, writes every container the
 * writer offers through the named writer types and codings, and has ffprobe
 * read back the codecs of each file. The frame stream and RTP writers, whose
 * output no other program reads, are checked by their framing. A coding a
 * writer does not carry must be refused, and a creation record is read no
 * further than its dwSize. It exits 0 when every check holds, and writes
 * nothing on standard output. */
#define _POSIX_C_SOURCE 200809L

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "StreamPackage/StreamPackageApi.h"

enum { kFrameRate = 25, kVideoMs = 1000 / kFrameRate, kPcmRate = 8000, kAacRate = 48000 };
/* The QXAV frame's framing: "QXAV", its total length at byte 12, and
 * "qxav" in the tail's first four of eight bytes. */
enum { kQxavLengthAt = 12, kQxavHeadAndTail = 32, kQxavTail = 8 };

static int failures = 0;

static void fail(const char* what, const char* detail)
{
    fprintf(stderr, "package_writes: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
    ++failures;
}

/* ---- bytes ------------------------------------------------------------ */

typedef struct Bytes {
    unsigned char* data;
    size_t size;
    size_t room;
} Bytes;

static int reserve(Bytes* b, size_t size)
{
    if (size <= b->room)
        return 1;
    size_t room = b->room ? b->room : 4096;
    while (room < size)
        room *= 2;
    unsigned char* grown = realloc(b->data, room);
    if (!grown)
        return 0;
    memset(grown + b->room, 0, room - b->room);
    b->data = grown;
    b->room = room;
    return 1;
}

static int put_at(Bytes* b, size_t at, const unsigned char* data, size_t length)
{
    if (!reserve(b, at + length))
        return 0;
    if (length)
        memcpy(b->data + at, data, length);
    if (at + length > b->size)
        b->size = at + length;
    return 1;
}

static int read_file(const char* path, Bytes* out)
{
    FILE* f = fopen(path, "rb");
    if (!f)
        return 0;
    unsigned char block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof(block), f)) > 0)
        put_at(out, out->size, block, n);
    fclose(f);
    return out->size > 0;
}

static int write_file(const char* path, const Bytes* b)
{
    FILE* f = fopen(path, "wb");
    if (!f)
        return 0;
    const int ok = fwrite(b->data, 1, b->size, f) == b->size;
    return fclose(f) == 0 && ok;
}

/* ---- frames ----------------------------------------------------------- */

typedef struct Frame {
    uint32_t type, subType, encodeType, time;
    size_t at, length; /* in the owning Bytes */
} Frame;

typedef struct Frames {
    Frame* list;
    size_t count;
    Bytes bytes;
} Frames;

static void add_frame(Frames* frames, Frame frame, const unsigned char* data, size_t length)
{
    Frame* grown = realloc(frames->list, (frames->count + 1) * sizeof(Frame));
    if (!grown)
        return;
    frames->list = grown;
    frame.at = frames->bytes.size;
    frame.length = length;
    put_at(&frames->bytes, frames->bytes.size, data, length);
    frames->list[frames->count++] = frame;
}

/* An Annex B stream cut into pictures: the NAL units up to and including
 * each slice, every unit behind a 4-byte start code. */
static void cut_h264(const Bytes* es, Frames* out)
{
    static const unsigned char code[4] = {0, 0, 0, 1};
    Bytes picture = {0, 0, 0};
    int key = 0;
    size_t i = 0, begin = 0;
    uint32_t n = 0;
    while (i + 3 <= es->size) {
        if (es->data[i] == 0 && es->data[i + 1] == 0 && es->data[i + 2] == 1) {
            begin = i + 3;
            break;
        }
        ++i;
    }
    while (begin && begin < es->size) {
        size_t end = begin, next = es->size;
        while (end + 3 <= es->size) {
            if (es->data[end] == 0 && es->data[end + 1] == 0 && es->data[end + 2] == 1) {
                next = end + 3;
                break;
            }
            ++end;
        }
        if (end + 3 > es->size)
            end = es->size;
        size_t unitEnd = end;
        while (unitEnd > begin && es->data[unitEnd - 1] == 0)
            --unitEnd; /* the zero of a 4-byte code belongs to the next unit */
        const int type = es->data[begin] & 0x1F;
        put_at(&picture, picture.size, code, sizeof(code));
        put_at(&picture, picture.size, es->data + begin, unitEnd - begin);
        key = key || type == 5;
        if (type == 1 || type == 5) {
            Frame f = {SG_FRAME_VIDEO, key ? SG_SUBTYPE_I : SG_SUBTYPE_P, SG_VIDEO_H264, n * kVideoMs, 0, 0};
            add_frame(out, f, picture.data, picture.size);
            picture.size = 0;
            key = 0;
            ++n;
        }
        begin = next < es->size ? next : 0;
    }
    free(picture.data);
}

/* ADTS frames, each with its header. */
static void cut_adts(const Bytes* es, Frames* out)
{
    uint32_t n = 0;
    for (size_t at = 0; at + 7 <= es->size;) {
        const unsigned char* h = es->data + at;
        const size_t length = (size_t)(h[3] & 3) << 11 | (size_t)h[4] << 3 | h[5] >> 5;
        if (h[0] != 0xFF || (h[1] & 0xF0) != 0xF0 || length < 7 || at + length > es->size)
            break;
        Frame f = {SG_FRAME_AUDIO, 0, SG_AUDIO_AAC, (uint32_t)((uint64_t)n * 1024 * 1000 / kAacRate), 0, 0};
        add_frame(out, f, h, length);
        at += length;
        ++n;
    }
}

/* Raw samples in pieces of 20 ms. */
static void cut_raw(const Bytes* es, uint32_t encodeType, size_t bytesPerSample, Frames* out)
{
    const size_t piece = kPcmRate / 50 * bytesPerSample;
    uint32_t n = 0;
    for (size_t at = 0; at + piece <= es->size; at += piece, ++n) {
        Frame f = {SG_FRAME_AUDIO, 0, encodeType, n * 20, 0, 0};
        add_frame(out, f, es->data + at, piece);
    }
}

/* ---- one writer ------------------------------------------------------- */

typedef struct Output {
    Bytes file;
    size_t chunks;
} Output;

static void on_data(SGOutputData* out, void* user)
{
    Output* o = user;
    ++o->chunks;
    const size_t at = out->nSeekMode == SG_SEEK_APPEND ? o->file.size : (size_t)out->llOffset;
    if (out->nSeekMode == SG_SEEK_END || !put_at(&o->file, at, out->pData, out->nDataLen))
        fail("a chunk the caller cannot place", NULL);
}

static SGFrameInfo record(const Frames* frames, size_t i)
{
    const Frame* f = &frames->list[i];
    SGFrameInfo info;
    memset(&info, 0, sizeof(info));
    info.dwSize = sizeof(info);
    info.pData = frames->bytes.data + f->at;
    info.nDataLen = (uint32_t)f->length;
    info.nFrameType = f->type;
    info.nFrameSubType = f->subType;
    info.nEncodeType = f->encodeType;
    info.nTimeStamp = f->time;
    if (f->type == SG_FRAME_VIDEO) {
        info.nWidth = 320;
        info.nHeight = 240;
        info.nFrameRate = kFrameRate;
    } else {
        info.nSampleRate = f->encodeType == SG_AUDIO_AAC ? kAacRate : kPcmRate;
        info.nBitsPerSample = 16;
        info.nChannels = 1;
    }
    return info;
}

/* Video and sound frames in time order through a writer of `type`; the
 * sound's frames must be taken (SG_OK) or all refused (SG_ERR_REFUSED). */
static int write_container(unsigned type, const Frames* video, const Frames* sound, int soundCarried, Output* out)
{
    SGCreateParam param;
    memset(&param, 0, sizeof(param));
    param.dwSize = sizeof(param);
    param.pUserData = out;
    param.pfnDataCallback = on_data;
    void* handle = SG_CreateHandle(type, &param);
    if (!handle) {
        fail("SG_CreateHandle gives no writer", NULL);
        return 0;
    }
    int ok = 1;
    SGHeaderInfo header;
    memset(&header, 0, sizeof(header));
    header.dwSize = sizeof(header);
    const int headerAnswer = SG_CreateHeader(handle, type == SG_TYPE_RTP ? &header : NULL);
    ok = ok && headerAnswer == SG_OK;
    size_t v = 0, s = 0;
    const size_t sounds = sound ? sound->count : 0;
    while (v < video->count || s < sounds) {
        const int takeVideo = s >= sounds || (v < video->count && video->list[v].time <= sound->list[s].time);
        SGFrameInfo info = takeVideo ? record(video, v++) : record(sound, s++);
        const int answer = SG_InputFrame(handle, &info);
        const int expected = takeVideo || soundCarried ? SG_OK : SG_ERR_REFUSED;
        if (answer != expected) {
            fail(takeVideo ? "a video frame answered otherwise than SG_OK"
                           : soundCarried ? "a sound frame of a carried coding was refused"
                                          : "a sound frame of a coding not carried was not refused",
                 NULL);
            ok = 0;
            break;
        }
    }
    /* RTP writes no trailer, and its SG_CreateTailer refuses: skipped. */
    const int tailAnswer = type == SG_TYPE_RTP ? SG_OK : SG_CreateTailer(handle, NULL);
    ok = ok && tailAnswer == SG_OK && SG_DestroyHandle(handle) == SG_OK;
    if (!ok) {
        char detail[64];
        snprintf(detail, sizeof(detail), "writer type %u, header %d, tail %d", type, headerAnswer, tailAnswer);
        fail("the header, the frames or the tail were not taken", detail);
    }
    return ok;
}

/* ffprobe's codec names of a file, sorted and joined by spaces. */
static void probe(const char* path, const char* format, char* names, size_t room)
{
    char command[512];
    snprintf(command, sizeof(command),
             "ffprobe -v error %s%s -show_entries stream=codec_name -of csv=p=0 '%s' 2>/dev/null | sort | tr '\\n' ' '",
             format ? "-f " : "", format ? format : "", path);
    names[0] = 0;
    FILE* p = popen(command, "r");
    if (!p)
        return;
    const size_t n = fread(names, 1, room - 1, p);
    names[n] = 0;
    pclose(p);
}

typedef struct Case {
    unsigned type;
    const char* file;
    const char* format; /* ffprobe's input format where it does not guess it */
    int sound;          /* 0 none, 1 AAC, 2 PCM, 3 A-law */
    int soundCarried;
    const char* codecs;
} Case;

int main(void)
{
    /* Elementary streams made by ffmpeg, quietly, into the working folder. */
    const char* make =
        "ffmpeg -v error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=2 -pix_fmt yuv420p -c:v libx264 "
        "-bf 0 -g 25 -threads 1 -f h264 v.h264 2>ffmpeg.log 1>&2 && "
        "ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=48000:duration=2 -c:a aac -ac 1 -f adts a.aac "
        "-ar 8000 -ac 1 -f s16le a.pcm -ar 8000 -ac 1 -f alaw a.alaw 2>>ffmpeg.log 1>&2";
    if (system(make) != 0) {
        Bytes log = {0, 0, 0};
        read_file("ffmpeg.log", &log);
        put_at(&log, log.size, (const unsigned char*)"", 1);
        fail("ffmpeg made no elementary streams", (const char*)log.data);
        return 1;
    }
    Bytes es[4] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    const char* names[4] = {"v.h264", "a.aac", "a.pcm", "a.alaw"};
    for (int i = 0; i < 4; ++i)
        if (!read_file(names[i], &es[i])) {
            fail("an elementary stream is missing", names[i]);
            return 1;
        }
    Frames video = {0, 0, {0, 0, 0}}, aac = {0, 0, {0, 0, 0}}, pcm = {0, 0, {0, 0, 0}}, alaw = {0, 0, {0, 0, 0}};
    cut_h264(&es[0], &video);
    cut_adts(&es[1], &aac);
    cut_raw(&es[2], SG_AUDIO_PCM16, 2, &pcm);
    cut_raw(&es[3], SG_AUDIO_ALAW, 1, &alaw);
    if (video.count < 50 || aac.count < 90 || pcm.count < 100 || alaw.count < 100) {
        fail("the elementary streams were cut into too few frames", NULL);
        return 1;
    }
    const Frames* sounds[4] = {NULL, &aac, &pcm, &alaw};

    const Case cases[] = {
        {SG_TYPE_MP4, "out.mp4", NULL, 1, 1, "aac h264 "},
        {SG_TYPE_MOV, "out.mov", NULL, 1, 1, "aac h264 "},
        {SG_TYPE_MP4_NOSEEK, "noseek.mp4", NULL, 1, 1, "aac h264 "},
        {SG_TYPE_MP4_64, "out64.mp4", NULL, 1, 1, "aac h264 "},
        {SG_TYPE_MOV_64, "out64.mov", NULL, 1, 1, "aac h264 "},
        {SG_TYPE_ASF_FILE, "out.asf", NULL, 3, 1, "h264 pcm_alaw "},
        /* The stream form declares its sound at once: 16-bit PCM until a
         * sound frame it carries says otherwise; AAC it does not carry. */
        {SG_TYPE_ASF_STREAM, "stream.asf", NULL, 1, 0, "h264 pcm_s16le "},
        {SG_TYPE_AVI, "out.avi", NULL, 2, 1, "h264 pcm_s16le "},
        {SG_TYPE_FLV_FILE, "out.flv", NULL, 2, 1, "h264 pcm_s16le "},
        {SG_TYPE_FLV_STREAM, "stream.flv", NULL, 1, 0, "h264 "},
        {SG_TYPE_MKV, "out.mkv", NULL, 1, 0, "h264 "},
        {SG_TYPE_WAV, "out.wav", NULL, 2, 1, "pcm_s16le "},
        {SG_TYPE_PS, "out.mpg", "mpeg", 1, 0, "h264 "},
        {SG_TYPE_PS_QX, "qx.mpg", "mpeg", 1, 1, "aac h264 "},
        {SG_TYPE_PS_GAYS, "gays.mpg", "mpeg", 1, 1, "aac h264 "},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case* c = &cases[i];
        Output out = {{0, 0, 0}, 0};
        const Frames* pictures = c->type == SG_TYPE_WAV ? NULL : &video;
        Frames none = {0, 0, {0, 0, 0}};
        if (write_container(c->type, pictures ? pictures : &none, sounds[c->sound], c->soundCarried, &out) &&
            write_file(c->file, &out.file)) {
            char codecs[256];
            probe(c->file, c->format, codecs, sizeof(codecs));
            if (strcmp(codecs, c->codecs) != 0) {
                char detail[400];
                snprintf(detail, sizeof(detail), "%s: ffprobe reads \"%s\", wanted \"%s\"", c->file, codecs, c->codecs);
                fail("a container is not read as written", detail);
            }
        }
        free(out.file.data);
    }

    /* The frame stream: every frame a QXAV frame, back to back. */
    {
        Output out = {{0, 0, 0}, 0};
        if (write_container(SG_TYPE_QXAV, &video, &aac, 1, &out)) {
            size_t at = 0, count = 0;
            while (at + kQxavHeadAndTail <= out.file.size && memcmp(out.file.data + at, "QXAV", 4) == 0) {
                const unsigned char* h = out.file.data + at + kQxavLengthAt;
                const size_t total = (size_t)h[0] | (size_t)h[1] << 8 | (size_t)h[2] << 16 | (size_t)h[3] << 24;
                if (total < kQxavHeadAndTail || at + total > out.file.size ||
                    memcmp(out.file.data + at + total - kQxavTail, "qxav", 4) != 0)
                    break;
                at += total;
                ++count;
            }
            if (at != out.file.size || count != video.count + aac.count)
                fail("the QXAV stream is not one frame per frame given", NULL);
        }
        free(out.file.data);
    }

    /* RTP: each packet behind its 2-byte length, version 2, video marked at
     * the end of each picture. */
    {
        Output out = {{0, 0, 0}, 0};
        if (write_container(SG_TYPE_RTP, &video, NULL, 1, &out)) {
            size_t at = 0, marked = 0;
            while (at + 14 <= out.file.size) {
                const size_t length = (size_t)out.file.data[at] << 8 | out.file.data[at + 1];
                if (length < 12 || at + 2 + length > out.file.size || (out.file.data[at + 2] & 0xC0) != 0x80)
                    break;
                marked += (out.file.data[at + 3] & 0x80) != 0;
                at += 2 + length;
            }
            if (at != out.file.size || marked != video.count)
                fail("the RTP output is not length-framed packets, one marked packet per picture", NULL);
        }
        free(out.file.data);
    }

    /* A creation record read no further than its dwSize: with only the size
     * declared, the callback behind it is not the one used. */
    {
        Output out = {{0, 0, 0}, 0};
        SGCreateParam param;
        memset(&param, 0, sizeof(param));
        param.dwSize = sizeof(param.dwSize);
        param.pUserData = &out;
        param.pfnDataCallback = on_data;
        void* handle = SG_CreateHandle(SG_TYPE_QXAV, &param);
        SGFrameInfo info = record(&video, 0);
        if (!handle || SG_CreateHeader(handle, NULL) != SG_OK || SG_InputFrame(handle, &info) != SG_OK)
            fail("a writer with a short creation record does not take a frame", NULL);
        if (out.chunks != 0)
            fail("a creation record was read past its dwSize", NULL);
        SG_DestroyHandle(handle);
    }

    for (int i = 0; i < 4; ++i)
        free(es[i].data);
    free(video.list), free(video.bytes.data), free(aac.list), free(aac.bytes.data);
    free(pcm.list), free(pcm.bytes.data), free(alaw.list), free(alaw.bytes.data);
    return failures == 0 ? 0 : 1;
}
