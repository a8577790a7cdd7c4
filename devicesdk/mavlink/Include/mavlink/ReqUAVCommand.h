// "uavService.command": one drone command as a MAVLink frame in the
// request's binary part, "params" {"length": its size}. Four commands are
// other messages than COMMAND_LONG and are packed here.
#pragma once

#include "manager/Ipdu.h"
#include "mavlink/UAVCommandTypes.h"

class CReqUAVCommand : public IREQ {
public:
    explicit CReqUAVCommand(tagENUM_UAVCMD_TYPE type);

    // Stores the header and the caller's parameters (not owned) and packs
    // the frame: false for an unknown type or no parameters (length 0).
    bool SetRequest(const tagReqPublicParam& header, const void* parameters);
    unsigned char* GetBinCommand() { return m_byBin; }
    int GetBinLength() const { return m_nBinLen; }

    bool PackMountConfigure(const tagNET_UAVCMD_PARAM_BUFFER& param);
    bool PackMountControl(const tagNET_UAVCMD_PARAM_BUFFER& param);
    bool PackSetMode(const tagNET_UAVCMD_PARAM_BUFFER& param);
    bool PackGuided(const tagNET_UAVCMD_PARAM_BUFFER& param);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    bool PackCommand();
    // Frames `payload` bytes of message `id` filled by `fill` into the binary buffer.
    template <class Fill>
    bool packOwn(int id, int payload, Fill fill);

    tagENUM_UAVCMD_TYPE m_emType;
    const void* m_pParam = nullptr;
    unsigned char m_byBin[256] = {};
    int m_nBinLen = 0;
};
