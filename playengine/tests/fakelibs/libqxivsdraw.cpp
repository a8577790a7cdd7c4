// Stand-in for the optional IVS drawing library: it draws nothing and records
// every call, so that the tests can see what the engine hands it.
#include <cstring>
#include <mutex>
#include <vector>

#include "../ivs/FakeIvsDraw.h"
#include "play/IvsDrawer.h"

namespace {
// Guards the calls and both results, as the engine and the test may come from different threads.
std::mutex g_lock;
std::vector<FakeDrawCall> g_calls;
int g_startupResult = 0;
int g_openResult = 1;

// Takes no lock itself: the caller must hold g_lock, and must finish with the returned reference
// before releasing it, since the next call added may move the vector's contents.
FakeDrawCall& Record(const char* name, int port)
{
    FakeDrawCall call;
    // Fields that a call has no value for read as 0, and the name stays terminated because at most
    // size - 1 characters are copied over the zeros.
    std::memset(&call, 0, sizeof call);
    std::strncpy(call.name, name, sizeof call.name - 1);
    call.port = port;
    g_calls.push_back(call);
    return g_calls.back();
}

// Locks g_lock itself, so it must be called without it; the mutex is not recursive.
void RecordData(const char* name, int port, int kind, const char* data, int length, int frame)
{
    std::lock_guard<std::mutex> guard(g_lock);
    FakeDrawCall& call = Record(name, port);
    call.kind = kind;
    call.length = length;
    call.frame = frame;
    // Only the start of the data is kept: 5 bytes fill 5 and leave the rest zero, while 40 bytes
    // are cut to the size of head. The length field still holds the caller's figure, also when the
    // data is null.
    if (data != nullptr && length > 0)
        std::memcpy(call.head, data, length < 16 ? static_cast<size_t>(length) : sizeof call.head);
}
}  // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT int DRAW_Startup()
{
    std::lock_guard<std::mutex> guard(g_lock);
    // This call belongs to no port, which -1 marks.
    Record("DRAW_Startup", -1);
    return g_startupResult;
}

FAKE_EXPORT int DRAW_Open(int port)
{
    std::lock_guard<std::mutex> guard(g_lock);
    // Recorded whatever the result, so a test can count opens that it made fail.
    Record("DRAW_Open", port);
    return g_openResult;
}

FAKE_EXPORT int DRAW_Close(int port)
{
    std::lock_guard<std::mutex> guard(g_lock);
    Record("DRAW_Close", port);
    return 0;
}

FAKE_EXPORT int DRAW_SetPen(int port, int kind, unsigned int color, int style, qxplay::DRAW_PEN_PARAM values)
{
    std::lock_guard<std::mutex> guard(g_lock);
    FakeDrawCall& call = Record("DRAW_SetPen", port);
    call.kind = kind;
    call.color = color;
    call.style = style;
    // The pen arrives by value and is spread over a plain array, so the record does not depend on
    // the engine's type.
    call.pen[0] = values.fValue1;
    call.pen[1] = values.fValue2;
    call.pen[2] = values.fValue3;
    return 0;
}

FAKE_EXPORT int DRAW_InputJsonData(int port, char* data, int length, int frameNumber)
{
    // This entry has no kind, so 0 is recorded; it answers 1 where the two track entries answer 0.
    RecordData("DRAW_InputJsonData", port, 0, data, length, frameNumber);
    return 1;
}

FAKE_EXPORT int DRAW_InputTrackData(int port, int kind, char* data, int length, int frameSeq)
{
    RecordData("DRAW_InputTrackData", port, kind, data, length, frameSeq);
    return 0;
}

FAKE_EXPORT int DRAW_InputTrackDataEx2(int port, int kind, char* data, int length, int frameSeq)
{
    RecordData("DRAW_InputTrackDataEx2", port, kind, data, length, frameSeq);
    return 0;
}

FAKE_EXPORT int DRAW_SetLifeCount(int port, int kind, int count)
{
    std::lock_guard<std::mutex> guard(g_lock);
    FakeDrawCall& call = Record("DRAW_SetLifeCount", port);
    call.kind = kind;
    // The record has no field for a count, so tests find it under frame.
    call.frame = count;
    return 0;
}

FAKE_EXPORT int DRAW_Draw(int port, void* hDC, void* hWnd, int frameNumber)
{
    std::lock_guard<std::mutex> guard(g_lock);
    FakeDrawCall& call = Record("DRAW_Draw", port);
    // The two handles are stored as bare pointer values and are not followed.
    call.hDC = hDC;
    call.hWnd = hWnd;
    call.frame = frameNumber;
    return 1;
}

FAKE_EXPORT int DRAW_Clean(int port, int kind)
{
    std::lock_guard<std::mutex> guard(g_lock);
    Record("DRAW_Clean", port).kind = kind;
    return 0;
}

FAKE_EXPORT int FakeIvsDraw_CallCount()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return static_cast<int>(g_calls.size());
}

// Hands out a copy, since a pointer into the vector could go stale with the next call. On a null
// output or an index out of range it returns 0 and writes nothing. Calls are only appended, so an
// index stays good until the reset.
FAKE_EXPORT int FakeIvsDraw_GetCall(int index, FakeDrawCall* out)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (out == nullptr || index < 0 || static_cast<size_t>(index) >= g_calls.size()) return 0;
    *out = g_calls[static_cast<size_t>(index)];
    return 1;
}

// Forgets the calls but keeps the results set by FakeIvsDraw_SetResults; a test that changed them
// has to put them back itself.
FAKE_EXPORT void FakeIvsDraw_Reset()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_calls.clear();
}

FAKE_EXPORT void FakeIvsDraw_SetResults(int startup, int open)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_startupResult = startup;
    g_openResult = open;
}
