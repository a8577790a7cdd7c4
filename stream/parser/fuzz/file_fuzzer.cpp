// Arbitrary bytes written to a file and scanned by a file handle; every index
// entry is read back and its bytes are read. The first byte picks the reader:
// an index into kTypes (0 auto-detects, then every type that has a file
// reader), and past the table's length whether the index callback asks for
// no frame data (answers -1, as a player does: readers then step over what
// the index does not need); the rest is the file.
#include "QuietLog.h"
#include "TouchBytes.h"
#include "StreamParser/StreamParserApi.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace {

using FuzzSupport::Touch;

const int kTypes[] = {0, 8, 150, 14, 15, 17, 18, 19, 1, 21, 22, 23, 25, 26, 31, 194,
                      129, 130, 131, 132, 133, 134, 137, 138, 139, 142, 143, 144, 148, 146, 9, 140};

const size_t kTypeCount = sizeof(kTypes) / sizeof(kTypes[0]);

std::atomic<bool> g_done;
std::atomic<int> g_answer;

int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, void*)
{
    if (!frame && !index)
        g_done = true;
    else if (frame)
        Touch(frame->frameData, frame->frameDataLen);
    return g_answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int type = kTypes[data[0] % kTypeCount];
    g_answer = (data[0] / kTypeCount) % 2 ? -1 : 0;
    const int fd = memfd_create("parser-fuzz", 0);
    if (fd < 0)
        return 0;
    if (write(fd, data + 1, size - 1) != static_cast<ssize_t>(size - 1)) {
        close(fd);
        return 0;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    g_done = false;
    intptr_t handle = SP_CreateFileParserEx(type, path.c_str(), OnIndex, nullptr);
    if (handle) {
        while (!g_done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        int count = 0;
        SP_GetIndexCount(handle, -1, &count);
        for (int i = 0; i < count; ++i) {
            SP_INDEX_INFO index;
            SP_FRAME_INFO frame;
            SP_FRAME_INFO_EX ext;
            if (SP_GetOneIndexEx(handle, i, &index, &frame, &ext) == 0) {
                Touch(frame.frameData, frame.frameDataLen);
                Touch(frame.frameBody, frame.frameBodyLen);
                Touch(frame.signData, frame.signLen);
            }
        }
        SP_Destroy(handle);
    }
    close(fd);
    return 0;
}
