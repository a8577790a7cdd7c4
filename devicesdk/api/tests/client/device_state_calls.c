/* A C caller of CLIENT_QueryDevState, built from the exported headers
 * alone. Arguments: the device's address and port. It logs in and reads the
 * lock and infrared state, the speed state, the channel list and the link
 * of remote channel 2 (a versioned record it fills first: a dwSize that
 * stops before the device type, so that member must come back as the caller
 * left it) from the device's text answers, and the alarm inputs and the
 * work state of event data index 3 (which it fills) from its JSON answers,
 * each into its record; it exits 0 when every member holds what the device
 * said. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

static int query(LLONG login, int type, void* record, int size, int* returned)
{
    *returned = 0;
    return CLIENT_QueryDevState(login, type, (char*)record, size, returned, 5000);
}

static int lockAndSpeed(LLONG login)
{
    int returned = 0;
    QXDEV_LOCK_INFRARED_STATE lock;
    memset(&lock, 0x55, sizeof lock);
    if (!query(login, QX_DEVSTATE_LOCK_INFRARED, &lock, sizeof lock, &returned)) return fail("lock state");
    if (lock.nReserved != 0 || lock.nState != 2 || lock.nLock != 1 || lock.nInfrared != 3)
        return fail("lock state members");

    QXDEV_SPEED_STATE speed;
    memset(&speed, 0, sizeof speed);
    if (!query(login, QX_DEVSTATE_SPEED, &speed, sizeof speed, &returned)) return fail("speed state");
    if (returned != (int)sizeof speed || strcmp(speed.szSpeedAlarm, "over") || speed.nSpeedLimit != 80 ||
        speed.nSpeed != 95 || strcmp(speed.szCrossingID, "X7"))
        return fail("speed state members");
    return 0;
}

static int channelsAndLink(LLONG login)
{
    int returned = 0;
    QXDEV_CHANNEL_LIST list;
    memset(&list, 0x55, sizeof list);
    if (!query(login, QX_DEVSTATE_CHANNEL_LIST, &list, sizeof list, &returned)) return fail("channel list");
    if (returned != (int)sizeof list || list.nChannelNum != 3 || list.byChannels[0] != 3 || list.byChannels[1] != 5 ||
        list.byChannels[2] != 9 || list.byChannels[3] != 0 || list.byReserved[0] != 0)
        return fail("channel list members");

    QXDEV_REMOTE_CHANNEL_LINK link;
    memset(&link, 0, sizeof link);
    link.dwSize = offsetof(QXDEV_REMOTE_CHANNEL_LINK, szDeviceType);
    link.nChannelID = 2;
    strcpy(link.szDeviceType, "mine");
    if (!query(login, QX_DEVSTATE_REMOTE_CHANNEL_LINK, &link, sizeof link, &returned)) return fail("remote link");
    if (link.nLinkState != 2 || link.nPoEPort != 4 || strcmp(link.szDeviceName, "gate camera") ||
        strcmp(link.szDeviceType, "mine"))
        return fail("remote link members");
    return 0;
}

static int eventData(LLONG login)
{
    int returned = 0;
    QXDEV_EVENT_DATA data = {sizeof data, 3, 0};
    if (!query(login, QX_DEVSTATE_EVENT_DATA, &data, sizeof data, &returned)) return fail("event data");
    if (returned != (int)sizeof data || data.nIndex != 3 || data.nState != 7) return fail("event data members");
    return 0;
}

static int alarmInputs(LLONG login)
{
    int returned = 0;
    QXDEV_ALARM_GROUP_STATE inputs;
    memset(&inputs, 0, sizeof inputs);
    inputs.dwSize = sizeof inputs;
    if (!query(login, QX_DEVSTATE_ALARM_INPUTS, &inputs, sizeof inputs, &returned)) return fail("alarm inputs");
    if (returned != (int)sizeof inputs || inputs.dwGroupStates[0] != 5 || inputs.dwGroupStates[1] != 0)
        return fail("alarm input members");
    return 0;
}

static int calls(LLONG login)
{
    return lockAndSpeed(login) || channelsAndLink(login) || alarmInputs(login) || eventData(login);
}

int main(int argc, char** argv)
{
    return runLoggedIn(argc, argv, calls);
}
