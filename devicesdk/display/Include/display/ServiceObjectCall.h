// One operation on a service object made for it and released after.
#pragma once

class CManager;
class IREQ;

// CLIENT_ERR_NOT_OFFERED for an operation the device does not list, CLIENT_ERR_NO_REMOTE_OBJECT without
// an object (the instance must be listed too), else the operation's result;
// the destroy goes out without waiting.
int CallOnServiceObject(CManager& manager, long login, IREQ& instance, IREQ& destroy, IREQ& operation, int waitTime);
