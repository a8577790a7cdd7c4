// The reply callback of the name look-up (a search channel's callback): the
// user value is the caller's wait record.
#pragma once

int GetDVRIPFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
