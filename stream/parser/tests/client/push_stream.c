/* A C caller of the stream parser that sees only the installed headers: a
 * stream's bytes pushed in pieces of 4,096 and of 1,000 bytes, every frame
 * taken after each push (a push drops the frames not taken), and the
 * stream's end told with a flush, which hands out the last frames.
 * Arguments: the stream's path and the numbers of video and audio packets
 * ffprobe reads in it. It exits 0 when both cuts give those counts and the
 * type the stream was recognised as is a transport stream. The metadata
 * decoder of the intelligent-video header is there too. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "StreamParser/IVSParser.h"
#include "StreamParser/StreamParserApi.h"

static unsigned char* readAll(const char* path, long* size)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return NULL;
    unsigned char* bytes = NULL;
    if (fseek(file, 0, SEEK_END) == 0 && (*size = ftell(file)) > 0 && fseek(file, 0, SEEK_SET) == 0) {
        bytes = malloc((size_t)*size);
        if (bytes && fread(bytes, 1, (size_t)*size, file) != (size_t)*size) {
            free(bytes);
            bytes = NULL;
        }
    }
    fclose(file);
    return bytes;
}

struct Counts {
    int video;
    int audio;
};

static void takeFrames(intptr_t parser, struct Counts* counts)
{
    SP_FRAME_INFO frame;
    while (SP_GetOneFrame(parser, &frame) == SP_OK) {
        if (frame.frameType == SP_FRAME_TYPE_VIDEO)
            ++counts->video;
        else if (frame.frameType == SP_FRAME_TYPE_AUDIO)
            ++counts->audio;
    }
}

static int pushInPieces(const unsigned char* bytes, long size, int piece, int video, int audio)
{
    const intptr_t parser = SP_CreateStreamParser(0x100000);
    if (parser == 0) {
        fprintf(stderr, "push_stream: no stream parser\n");
        return 1;
    }
    struct Counts counts = {0, 0};
    /* The parser reads a piece in place until the next push: each piece is
       copied into a block of its own that stays until then. */
    unsigned char* block = malloc((size_t)piece);
    int failed = block == NULL;
    for (long at = 0; at < size && !failed; at += piece) {
        const int n = size - at < piece ? (int)(size - at) : piece;
        memcpy(block, bytes + at, (size_t)n);
        const int rc = SP_ParseData(parser, block, n);
        /* Until its type is recognised a push answers SP_ERR_IVS_VERSION. */
        if (rc != SP_OK && rc != SP_ERR_IVS_VERSION) {
            fprintf(stderr, "push_stream: a push at %ld answered %d\n", at, rc);
            failed = 1;
        }
        takeFrames(parser, &counts);
    }
    if (!failed && SP_FlushBuffer(parser) != SP_OK) {
        fprintf(stderr, "push_stream: the flush failed\n");
        failed = 1;
    }
    takeFrames(parser, &counts);
    int type = SP_STREAM_TYPE_UNKNOWN;
    SP_GetStreamType(parser, &type);
    if (type != SP_STREAM_TYPE_TS) {
        fprintf(stderr, "push_stream: recognised as stream type %d\n", type);
        failed = 1;
    }
    if (counts.video != video || counts.audio != audio) {
        fprintf(stderr, "push_stream: pieces of %d bytes gave %d video and %d audio frames\n", piece, counts.video,
                counts.audio);
        failed = 1;
    }
    SP_Destroy(parser);
    free(block);
    return failed;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: push_stream STREAM VIDEO AUDIO\n");
        return 2;
    }
    long size = 0;
    unsigned char* bytes = readAll(argv[1], &size);
    if (!bytes) {
        fprintf(stderr, "push_stream: cannot read %s\n", argv[1]);
        return 1;
    }
    const int video = atoi(argv[2]), audio = atoi(argv[3]);
    int failed = pushInPieces(bytes, size, 4096, video, audio);
    unsigned char metadata[4] = {0};
    if (SP_ParseIVS(metadata, (int)sizeof metadata, SP_IVS_KIND_TRACK, NULL, NULL) != SP_ERR_NULL_PARAM) {
        fprintf(stderr, "push_stream: SP_ParseIVS took a null callback\n");
        failed = 1;
    }
    failed |= pushInPieces(bytes, size, 1000, video, audio);
    free(bytes);
    return failed;
}
