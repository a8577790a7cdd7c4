// One operation on a service object made for it and released after.
#pragma once

class CManager;
class IREQ;

// 0x8000004f for an operation the device does not list, 0x80000181 without
// an object (the instance must be listed too), else the operation's result;
// the destroy goes out without waiting.
int CallOnServiceObject(CManager& manager, long login, IREQ& instance, IREQ& destroy, IREQ& operation, int waitTime);
