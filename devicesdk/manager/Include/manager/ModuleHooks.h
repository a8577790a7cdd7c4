// The operations the manager asks of modules that live in other components
// (extended and typed configuration, the matrix module's method lists, live
// view, playback and download). Until such a component installs its own,
// each entry answers as the module's stub does: kModuleNotBuilt, or "not
// listed". Tests put their own operations in.
#pragma once

#include <string>

class afk_device_s;
class CManager;
class IREQ;
struct afk_connect_param_t;
struct tagNET_IN_TRANSMIT_INFO;
struct tagNET_OUT_TRANSMIT_INFO;
struct tagNET_IN_TRANSMIT_DIRECTLY;
struct tagNET_OUT_TRANSMIT_DIRECTLY;
struct _tagNET_EVENTRESTORE_ACK;

struct ManagerModuleHooks {
    ManagerModuleHooks();

    // Extended configuration: the device's UDP address and port written
    // into its connection record, or each channel's multicast groups stored
    // on the device object (AFK_INFO_MULTICAST_GROUPS); negative on failure.
    int (*GetMulticastAddr)(CManager& manager, afk_device_s* device, afk_connect_param_t* record);
    int (*GetUdpPort)(CManager& manager, afk_device_s* device, afk_connect_param_t* record);
    // The stream-media protocol the device offers, into a 20-byte
    // `QX_STREAM_MEDIA_EN`; 0 or an SDK error code.
    int (*GetSIPAbility)(CManager& manager, long device, void* record, int waitMs);
    // A web page's log search ("log.startFind", "log.doFind", "log.stopFind")
    // answered from the device's binary log; 0 with the reply text in `reply`.
    int (*QueryLogByBinary)(CManager& manager, long device, const char* request, unsigned int requestSize,
                            char* reply, unsigned int replySize, int waitMs);

    // Legacy configuration: the device's alarm-input and alarm-output counts
    // (its attribute record), a system-information query (type 7 serial
    // number, 2 disks) and a function-information query (type 26 the 2048-byte
    // ability record); negative, or another non-zero code, on failure.
    int (*QueryAttribute)(long device, int* alarmInputs, int* alarmOutputs, int waitMs);
    int (*QuerySystemInfo)(long device, int type, char* buffer, int size, int* length, int waitMs);
    int (*GetDevFunctionInfo)(long device, int type, char* buffer, int size, int* length, int waitMs);
    // A device-state query by type (the talk formats of type 9, the record
    // ranges of type 22); negative on failure.
    int (*QueryDevState)(long device, int type, char* buffer, int size, int* length, int waitMs);

    // Typed configuration: one JSON configuration request (its packet
    // sequence `sequence`) and its answer; 0 or an SDK error code.
    int (*SysConfigInfo_Json)(CManager& manager, long device, const char* request, unsigned int sequence, char* answer,
                              int answerSize, int* answerLength, int waitMs);
    // One request of the older text protocol ({"Request": ...}) and its
    // answer; 0 or more, or an SDK error code.
    int (*SysConfigInfo_New)(CManager& manager, long device, const char* request, char* answer, int answerSize,
                             int* answerLength, int waitMs);
    // Whether a configuration name travels over the text protocol.
    bool (*IsF5Config)(const char* name);
    // An object instance made by its factory method (for example
    // "netApp.factory.instance"); 0 when none was made.
    unsigned int (*GetInstance)(CManager& manager, long device, const char* factory, int channel, int waitMs);
    // A capability query by method name (for example "system.listService"),
    // the device's whole reply into `reply`; negative on failure.
    int (*GetDevFunctionInfoByName)(CManager& manager, long device, const char* method, int channel, char* reply,
                                    unsigned int replySize, int waitMs);
    // One JSON-RPC text through the web transmit, its reply into `reply`
    // (terminated); the transmit's result, negative on failure.
    int (*TransmitInfoForWeb)(CManager& manager, long device, const char* request, unsigned int requestSize,
                              char* reply, unsigned int replySize, int waitMs);
    // The web transmit's extended form (the caller's records) and the direct
    // transmission of a text with binary data after it; the carrier's
    // result, negative on failure.
    int (*TransmitInfoForWebEx)(CManager& manager, long device, tagNET_IN_TRANSMIT_INFO* in,
                                tagNET_OUT_TRANSMIT_INFO* out, int waitMs);
    int (*TransmitInfoByDA)(CManager& manager, long device, const tagNET_IN_TRANSMIT_DIRECTLY* in,
                            tagNET_OUT_TRANSMIT_DIRECTLY* out, int waitMs);

    // The matrix module's method-list cache; "not listed" until installed.
    bool (*IsConfigMember)(CManager& manager, long device, const char* name, int waitMs);
    bool (*IsMethodSupported)(CManager& manager, long device, const char* method, int waitMs, const char* object);
    // The device's public key for encrypted calls ("modulus", "exponent"
    // and the cipher ability, 4 "ROAE", 2 "RPAC", 1 "AES"); 0, or negative
    // on failure.
    int (*GetEncryptInfo)(CManager& manager, long device, std::string& modulus, std::string& exponent,
                          unsigned int& ability, int waitMs);

    // A recovered sub-connection's new connection id, handed to the
    // operation that owns it (a module of `manager`); the resume offsets of
    // playback and download.
    int (*SetMonitorConnectID)(CManager& manager, long handle, unsigned int connectionId, int flag);
    int (*SetPlayBackConnectID)(CManager& manager, long handle, unsigned int connectionId);
    int (*SetDownLoadConnectID)(CManager& manager, long handle, unsigned int connectionId);
    unsigned int (*GetPlayBackOffLength)(CManager& manager, long handle);
    unsigned int (*GetDownloadOffLength)(CManager& manager, long handle);
    // 1 when the playback is paused.
    int (*IsPlayBackPaused)(CManager& manager, long handle);

    // Device-state reads that another module answers, by state type: the
    // alarm module's (type 80 fills an AFK_ALARM_CHANNEL), the control and
    // upgrade modules' and the matrix module's. The buffer is the caller's
    // (its length, the returned length); 0 or an SDK error code.
    using StateRead = int (*)(CManager& manager, afk_device_s* device, int type, char* buffer, int length,
                              int* returned, int waitMs);
    StateRead AlarmStateRead;
    StateRead ControlStateRead;
    StateRead MatrixStateRead;

    // The device-control dispatch (a control type and its parameter), which
    // the file module's marking by time falls back to; 0 or an SDK error code.
    int (*ControlDevice)(CManager& manager, long device, int type, void* param, int waitMs);

    // The event family's acknowledgement of a replayed event, a new request
    // the manager sends and deletes; none (nothing sent) until installed.
    IREQ* (*NewEventRestoreAck)(const _tagNET_EVENTRESTORE_ACK& ack);

    // Device-control types the matrix module carries out (the monitor-wall
    // TV information); 0 or an SDK error code.
    int (*MatrixControl)(CManager& manager, long device, int type, void* param, int waitMs);
};
