// Where every packet framed on a device's links goes: the main link's
// packets are routed by their command byte to the open channel that waits
// for them; a sub-connection's packets go to the one channel that owns it.
#pragma once

int OnOtherPacket(unsigned char* packet, int len, void* device);
int OnReceivePacket(unsigned char* packet, int len, void* device);
int OnDisconnect(void* device);
int OnReConnect(void* device);
int OnSubOtherPacket(unsigned char* packet, int len, void* channel);
int OnSubReceivePacket(unsigned char* packet, int len, void* channel);
int OnSubDisconnect(void* channel);
int OnSubReConnect(void* channel);

// The text request type of a reply's parameter name and method (0 when no
// row matches); names and methods are compared whole and without case.
int textRequestType(const char* parameterName, const char* method, const char* detail);

// Test seam: called on the dispatching thread with the kind of the channel a
// reply was found for, after the channel's lookup and before the reply is
// handed to it (null: nothing is called), so that a test can hold a
// dispatcher there while a time-out or a logout overtakes it.
void SetDispatchFoundHook(void (*hook)(int kind));
