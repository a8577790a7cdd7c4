// Drone missions: "uavMission.readWaypoints" answers MISSION_ITEM frames
// (45 bytes each) in its binary part, "uavMission.writeWaypoints" sends
// them, and "client.notifyWaypointEvent" reports the progress of either.
#pragma once

#include <memory>

#include "manager/Ipdu.h"
#include "mavlink/UAVMissionTypes.h"

const int kUAVMissionItemFrame = 45;

class CReqReadUAVMission : public IREQ {
public:
    CReqReadUAVMission() : IREQ("uavMission.readWaypoints") {}

    // Keeps the caller's structure and makes room for its capacity of items.
    void SetRequest(const tagReqPublicParam& header, const tagNET_OUT_READ_UAVMISSION& out);
    unsigned char* GetBufferAddr() { return m_pBuffer.get(); }
    int GetBufferLength() const { return m_nBufferLength; }
    void SetRespondRetLen(int length) { m_nReceived = length; }

    static bool ParseMissionItem(const unsigned char* frame, int length, tagUAVMissionItem& item);
    // Each slot that holds a valid item of a known command fills the
    // caller's item of the same index; the others stay as they were.
    void GetMissionInfo(tagNET_OUT_READ_UAVMISSION& out);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_READ_UAVMISSION m_stuOut = {};
    std::unique_ptr<unsigned char[]> m_pBuffer;
    int m_nBufferLength = 0;
    int m_nReceived = 0;
};

class CReqWriteUAVMission : public IREQ {
public:
    CReqWriteUAVMission() : IREQ("uavMission.writeWaypoints") {}

    // Packs one frame per item; an item whose command is no COMMAND_LONG
    // command leaves its 45 bytes zero.
    void SetRequest(const tagReqPublicParam& header, const tagNET_IN_WRITE_UAVMISSION& in);
    static bool PacketMissionItem(const tagUAVMissionItem& item, unsigned char* destination, int room);
    unsigned char* GetBufferAddr() { return m_pBuffer.get(); }
    int GetBufferLength() const { return m_nBufferLength; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_WRITE_UAVMISSION m_stuWrite = {};
    std::unique_ptr<unsigned char[]> m_pBuffer;
    int m_nBufferLength = 0;
};

class CReqNotifyUAVMission : public IREQ {
public:
    CReqNotifyUAVMission() : IREQ("client.notifyWaypointEvent") {}
    void GetState(tagNET_UAVMISSION_STATE& state) const { state = m_stuState; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_UAVMISSION_STATE m_stuState = {};
};
