// Exported play groups. The handle is the group's address; the group
// serialises itself.
#include <new>

#include "PortCall.h"
#include "play/PlayGroup.h"
#include "play/PlayGroupApi.h"

using namespace qxplay;

namespace {
ISFPlayGroup* Group(void* handle) { return static_cast<ISFPlayGroup*>(static_cast<CPlayGroup*>(handle)); }
}  // namespace

extern "C" {

void* PLAY_OpenPlayGroup()
{
    QXPLAY_ENTRY("Enter PLAY_OpenPlayGroup.");
    CPlayGroup* group = new (std::nothrow) CPlayGroup;
    if (group == nullptr) return nullptr;
    if (group->Open() != 0) {
        delete group;
        return nullptr;
    }
    return group;
}

int PLAY_AddToPlayGroup(void* group, int port)
{
    QXPLAY_ENTRY("Enter PLAY_AddToPlayGroup.hPlayGroup:%p, nPort:%d", group, port);
    if (group == nullptr || !ValidPort(port)) return 0;
    return Group(group)->AddPlayGraph(static_cast<unsigned int>(port)) == 0 ? 1 : 0;
}

int PLAY_DelFromPlayGroup(void* group, int port)
{
    QXPLAY_ENTRY("Enter PLAY_DelFromPlayGroup.hPlayGroup:%p, nPort:%d", group, port);
    if (group == nullptr || !ValidPort(port)) return 0;
    return Group(group)->DelPlayGraph(static_cast<unsigned int>(port)) == 0 ? 1 : 0;
}

int PLAY_SetPlayGroupDirection(void* group, int direction)
{
    QXPLAY_ENTRY("Enter PLAY_SetPlayGroupDirection.hPlayGroup:%p, nDirection:%d", group, direction);
    if (group == nullptr) return 0;
    return Group(group)->SetPlayDirection(static_cast<__SF_PLAY_DIRECTION>(direction)) == 0 ? 1 : 0;
}

int PLAY_SetPlayGroupSpeed(void* group, float speed)
{
    QXPLAY_ENTRY("Enter PLAY_SetPlayGroupSpeed.hPlayGroup:%p, fSpeed:%f", group, static_cast<double>(speed));
    if (group == nullptr) return 0;
    return Group(group)->SetPlaySpeed(speed) == 0 ? 1 : 0;
}

int PLAY_PausePlayGroup(void* group, int pause)
{
    QXPLAY_ENTRY("Enter PLAY_PausePlayGroup.hPlayGroup:%p, bPause:%d", group, pause);
    if (group == nullptr) return 0;
    return Group(group)->Pause(pause) == 0 ? 1 : 0;
}

int PLAY_StepPlayGroup(void* group)
{
    QXPLAY_ENTRY("Enter PLAY_StepPlayGroup.hPlayGroup:%p", group);
    if (group == nullptr) return 0;
    return Group(group)->Step() == 0 ? 1 : 0;
}

int PLAY_SeekPlayGroup(void* group, __SF_DATETIME_INFO* time)
{
    QXPLAY_ENTRY("Enter PLAY_SeekPlayGroup.hPlayGroup:%p", group);
    if (group == nullptr || time == nullptr) return 0;
    return Group(group)->Seek(time) == 0 ? 1 : 0;
}

int PLAY_ClosePlayGroup(void* group)
{
    QXPLAY_ENTRY("Enter PLAY_ClosePlayGroup.hPlayGroup:%p", group);
    if (group == nullptr) return 0;
    const int result = Group(group)->Close();
    delete static_cast<CPlayGroup*>(group);
    return result == 0 ? 1 : 0;
}

int PLAY_QueryGroupPlayingTime(void* group, __DATETIME_INFO* time)
{
    if (group == nullptr) return 0;
    return Group(group)->QueryPlayingTime(time) >= 0 ? 1 : 0;
}

}  // extern "C"
