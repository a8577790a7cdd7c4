// A drawing library that lacks one of the entries the engine needs: the
// engine must not start it up. It counts its start-ups for the test.
#include <atomic>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::atomic<int> g_startups{0};
}

FAKE_EXPORT int DRAW_Startup()
{
    ++g_startups;
    return 0;
}
FAKE_EXPORT int DRAW_Open(int) { return 1; }
FAKE_EXPORT int DRAW_Close(int) { return 0; }
FAKE_EXPORT int DRAW_InputJsonData(int, char*, int, int) { return 0; }
FAKE_EXPORT int DRAW_InputTrackData(int, int, char*, int, int) { return 0; }
FAKE_EXPORT int DRAW_InputTrackDataEx2(int, int, char*, int, int) { return 0; }
FAKE_EXPORT int DRAW_Draw(int, void*, void*, int) { return 0; }
FAKE_EXPORT int DRAW_Clean(int, int) { return 0; }
// DRAW_SetPen and DRAW_SetLifeCount are missing.
FAKE_EXPORT int FakeIvsDrawPartial_Startups() { return g_startups; }
