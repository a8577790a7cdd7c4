// The requests of a device's "AnalogAlarm" service: the analog alarm
// channels of a video channel, one channel's current reading, and the
// subscription to a channel's readings, whose pushed notices go straight to
// the subscriber's callback.
#pragma once

#include <cstdint>
#include <vector>

#include "events/ObjectRequests.h"
#include "rpc/AlarmRecords.h"
#include "devicesdk/AlarmSdk.h"

class CReqAnalogAlarmInstance : public CReqObjectInstance {
public:
    explicit CReqAnalogAlarmInstance(unsigned int* object = nullptr) : CReqObjectInstance("AnalogAlarm", object) {}
};

class CReqAnalogAlarmDestroy : public CReqObjectDestroy {
public:
    CReqAnalogAlarmDestroy() : CReqObjectDestroy("AnalogAlarm") {}
};

// "AnalogAlarm.getSensorList": the names of the sensor types, at most 128.
class CReqAnalogAlarmGetSensorList : public IREQ {
public:
    CReqAnalogAlarmGetSensorList() : IREQ("AnalogAlarm.getSensorList") {}
    const tagNET_SENSOR_LIST& GetResult() const { return m_stuList; }
    // The names go as one field: only when both sizes hold all 128.
    static bool InterfaceParamConvert(const tagNET_SENSOR_LIST* src, tagNET_SENSOR_LIST* dst);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_SENSOR_LIST m_stuList{sizeof(tagNET_SENSOR_LIST), 0, {}};
};

class CReqAnalogAlarmInChannels : public IREQ {
public:
    CReqAnalogAlarmInChannels(int videoChannel, std::vector<tagNET_ANALOGALARM_CHANNELS_INFO>* found)
        : IREQ("AnalogAlarm.getAnalogAlarmInChannels"), m_nVideoChannel(videoChannel), m_pFound(found)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nVideoChannel;
    std::vector<tagNET_ANALOGALARM_CHANNELS_INFO>* m_pFound;
};

// "AnalogAlarm.getInfo" of the record's channel index; the reading goes
// into the record's embedded one.
class CReqGetAnalogAlarmData : public IREQ {
public:
    explicit CReqGetAnalogAlarmData(tagNET_GET_ANALOGALARM_DATA* record) : IREQ("AnalogAlarm.getInfo"), m_pRecord(record) {}
    static void ParseAnalogAlarmData(const DuzADE::Json::Value& value, tagNET_ANALOGALARM_SENSE_INFO& reading);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_GET_ANALOGALARM_DATA* m_pRecord;
};

// "AnalogAlarm.attach" writes its whole envelope; it reads the attach reply
// (respond type 0 or 1 by its "result") and every later
// "client.notifyAnalogAlarm", whose readings reach the callback at once
// (respond type 2). 0, or CLIENT_ERR_BAD_REPLY for a text it cannot use.
class CReqAnalogAlarmAttach : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_ANALOGALARM_DATA& in, long loginHandle,
                        long attachHandle);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    // A date and a time of day split at the last blank, read from the end;
    // 0, or -1 for no text, length or output.
    static int ConvertString2Time(const char* text, int len, NET_TIME* out);

private:
    unsigned int m_nRequestId = 0;
    unsigned int m_nSession = 0;
    unsigned int m_nObject = 0;
    long m_lLoginID = 0;
    long m_lAttachHandle = 0;
    int m_nChannel = 0;
    fAnalogAlarmDataCB m_cbNotify = nullptr;
    long m_dwUser = 0;
};

// "AnalogAlarm.detach" of a subscription's proc number; 0, the device's
// error, or CLIENT_ERR_BAD_REPLY for a text that is not JSON.
class CReqAnalogAlarmDetach : public IPDU {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, unsigned int proc);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    unsigned int m_nSession = 0;
    unsigned int m_nRequestId = 0;
    unsigned int m_nObject = 0;
    unsigned int m_nProc = 0;
};
