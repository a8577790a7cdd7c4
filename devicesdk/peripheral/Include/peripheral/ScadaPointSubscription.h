// The subscription to a SCADA unit's point values: "SCADA.attach", then
// every "client.notifyPointInfo" push of it handed to the caller's callback
// as a list of points. It writes and reads whole messages itself. The device
// is told an opaque number of the subscription as "proc", never the
// callback's address.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "peripheral/ScadaStructs.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

class CReqSCADAPointInfoAttach : public IPDU {
public:
    CReqSCADAPointInfoAttach() = default;
    void SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_SCADA_ATTACH_INFO& stuIn, long lLoginID,
                        long lAttachHandle);
    static bool InterfaceParamConvert(const tagNET_IN_SCADA_ATTACH_INFO* pSrc, tagNET_IN_SCADA_ATTACH_INFO* pDst);
    // 1 "ALL", 2 "YC", 3 "YX", anything else "UNKOWN".
    static const char* TransEmType2Str(int emType);
    // "YC" 2, "YX" 3, "ALL" 1, anything else 0; exact.
    static int TransStr2EmType(const char* szType);
    char* Serialize(int& nLen) override;
    int Deserialize(const char* pBuf, int nLen) override;
    int GetProc() const { return m_nProc; }

private:
    unsigned int m_nId = 0;
    unsigned int m_nSession = 0;
    uint32_t m_dwSize = 0;
    fSCADAAttachInfoCallBack m_cbPointInfo = nullptr;
    int m_emPointType = 0;
    long m_dwUser = 0;
    long m_lLoginID = 0;
    long m_lAttachHandle = 0;
    int m_nProc = 0;
};
