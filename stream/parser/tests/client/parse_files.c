/* A C caller of the file parser that sees only the installed headers: each
 * file is indexed in the background, its end learnt from the index
 * callback's last call, and its video and audio entries counted by the
 * index flags and read back one by one by number. Arguments: triples of a
 * file's path and the numbers of video and audio packets ffprobe reads in
 * it. It also shows that a stream handle refuses a file-only type. It exits
 * 0 when every count matches and every call answered as its header says. */
#define _POSIX_C_SOURCE 200809L /* nanosleep */
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "StreamParser/StreamParserApi.h"

static atomic_int g_scanEnded;
static atomic_int g_indexed;

static int onIndex(void* parser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int progress, void* user)
{
    (void)parser, (void)progress, (void)user;
    if (!frame && !index)
        atomic_store(&g_scanEnded, 1);
    else
        atomic_fetch_add(&g_indexed, 1);
    return 0;
}

static int fail(const char* path, const char* what, int value)
{
    fprintf(stderr, "parse_files: %s: %s (%d)\n", path, what, value);
    return 1;
}

/* Waits up to two minutes for the scan's end. */
static int waitScanEnd(intptr_t parser)
{
    const struct timespec tick = {0, 10 * 1000 * 1000};
    for (int i = 0; i < 12000; ++i) {
        int percent = 0;
        if (atomic_load(&g_scanEnded) && SP_GetProcess(parser, &percent) == SP_OK && percent == 100)
            return 1;
        nanosleep(&tick, NULL);
    }
    return 0;
}

static int checkFile(const char* path, int video, int audio)
{
    atomic_store(&g_scanEnded, 0);
    atomic_store(&g_indexed, 0);
    const intptr_t parser = SP_CreateFileParser(path, onIndex, NULL);
    if (parser == 0)
        return fail(path, "no file parser", 0);
    int failed = 0;
    if (!waitScanEnd(parser)) {
        SP_Destroy(parser);
        return fail(path, "the scan did not end", 0);
    }
    int videoCount = -1, audioCount = -1, all = -1;
    if (SP_GetIndexCount(parser, SP_INDEX_VIDEO_I | SP_INDEX_VIDEO_P | SP_INDEX_VIDEO_B, &videoCount) != SP_OK ||
        SP_GetIndexCount(parser, SP_INDEX_AUDIO, &audioCount) != SP_OK ||
        SP_GetIndexCount(parser, SP_INDEX_ALL, &all) != SP_OK)
        failed |= fail(path, "counting the index", 0);
    if (videoCount != video)
        failed |= fail(path, "video entries", videoCount);
    if (audioCount != audio)
        failed |= fail(path, "audio entries", audioCount);
    if (all != atomic_load(&g_indexed))
        failed |= fail(path, "entries against index callbacks", all);

    /* Entries are numbered from 0, every kind in one sequence. */
    int videoRead = 0, audioRead = 0, keys = 0;
    for (int number = 0; number < all && !failed; ++number) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        memset(&index, 0, sizeof index);
        memset(&frame, 0, sizeof frame);
        const int rc = SP_GetOneIndex(parser, number, &index, &frame);
        if (rc != SP_OK || index.index != (uint32_t)number || !frame.frameData || frame.frameDataLen == 0)
            failed |= fail(path, "reading back an entry", number);
        else if (frame.frameType == SP_FRAME_TYPE_VIDEO)
            ++videoRead, keys += frame.frameSubType == SP_FRAME_SUB_TYPE_I;
        else if (frame.frameType == SP_FRAME_TYPE_AUDIO)
            ++audioRead;
    }
    int keyCount = -1;
    SP_GetIndexCount(parser, SP_INDEX_VIDEO_I, &keyCount);
    if (!failed && (videoRead != video || audioRead != audio || keys != keyCount || keys == 0))
        failed |= fail(path, "frames read back by number", videoRead);

    SP_INDEX_INFO index;
    SP_FRAME_INFO frame;
    memset(&index, 0, sizeof index);
    if (SP_GetOneIndex(parser, all, &index, &frame) != SP_ERR_INDEX_RANGE ||
        SP_GetOneIndex(parser, -1, &index, &frame) != SP_ERR_INDEX_RANGE)
        failed |= fail(path, "a number outside the index", all);
    index.index = (uint32_t)all;
    if (SP_GetFrameByIndex(parser, &index, &frame) != SP_ERR_INDEX_RANGE)
        failed |= fail(path, "reading back outside the index", all);
    if (SP_Destroy(parser) != SP_OK || SP_Destroy(parser) != SP_ERR_INVALID_HANDLE)
        failed |= fail(path, "destroying the parser", 0);
    return failed;
}

/* A file-only type pushed to a stream handle is refused, not swallowed. */
static int checkRefusedAsStream(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return fail(path, "cannot open", 0);
    static unsigned char block[65536];
    const size_t got = fread(block, 1, sizeof block, file);
    fclose(file);
    const intptr_t stream = SP_CreateStreamParser(0);
    if (stream == 0)
        return fail(path, "no stream parser", 0);
    int failed = 0;
    const int rc = SP_ParseData(stream, block, (int)got);
    int type = SP_STREAM_TYPE_UNKNOWN, parseType = SP_PARSE_TYPE_NONE;
    SP_GetStreamType(stream, &type);
    SP_GetParseType(type, &parseType);
    if (rc != SP_ERR_STREAM_TYPE || parseType != SP_PARSE_TYPE_FILE || SP_FlushBuffer(stream) != SP_ERR_STREAM_TYPE)
        failed |= fail(path, "a file-only type pushed to a stream handle", rc);
    if (SP_ParseData(stream, NULL, 100) != SP_ERR_NULL_PARAM)
        failed |= fail(path, "a push without bytes", 0);
    SP_Destroy(stream);
    return failed;
}

int main(int argc, char** argv)
{
    if (argc < 4 || (argc - 1) % 3 != 0) {
        fprintf(stderr, "usage: parse_files (FILE VIDEO AUDIO)...\n");
        return 2;
    }
    int failed = 0;
    for (int i = 1; i + 2 < argc; i += 3) {
        failed |= checkFile(argv[i], atoi(argv[i + 1]), atoi(argv[i + 2]));
        failed |= checkRefusedAsStream(argv[i]);
    }
    return failed;
}
