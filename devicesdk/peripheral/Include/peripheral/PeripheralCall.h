// One operation on a device-side object of a peripheral service: the object
// is made, the operation sent on it with its object id and the object
// destroyed again.
#pragma once

class CManager;
class IREQ;
struct tagNET_JSON_PRC_BIN_OUT;

// `operation` keeps what its own setter put in; only its envelope is
// renewed. CLIENT_ERR_NO_REMOTE_OBJECT, with the operation not sent, when no object was had;
// otherwise the operation's result. `binIn`, `binOut` are the packet's binary
// parts both ways, as the manager's exchange takes them.
int CallOnObject(CManager& manager, long login, IREQ& instance, IREQ& destroy, IREQ& operation, int waitTime,
                 const unsigned char* binIn = nullptr, unsigned int binInLength = 0,
                 tagNET_JSON_PRC_BIN_OUT* binOut = nullptr);
