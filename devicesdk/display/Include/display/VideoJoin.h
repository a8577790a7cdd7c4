// The "VideoJoinServer" requests of video stitching: the stitching status,
// the calibration points and a calibration, on an object made per call.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/LiveViewSdk.h"

// Both bounds must match the lengths of the exported arrays stuGroups and stuPointPairs; the
// assertions at the end of this header stop the build if one side changes alone.
const int kJoinGroups = 32;
const int kJoinPairs = 128;

// With int as its fixed underlying type and no enumerators, the enum can hold any int, so casting
// a number from a caller's record is well defined even outside 0..2.
enum tagNET_VIDEOJOIN_MODE : int {};

// The exported records keep the mode in plain int members, so a narrower underlying type for the
// enum would fail this check and the next.
static_assert(sizeof(tagNET_VIDEOJOIN_MODE) == sizeof(int),
              "tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS: its int members hold these enums");
static_assert(sizeof(tagNET_VIDEOJOIN_MODE) == sizeof(int),
              "tagNET_IN_VIDEOJOIN_CALIBRATE: its int members hold these enums");

class CReqVideoJoinServerInstance : public CReqFactoryInstance {
public:
    CReqVideoJoinServerInstance() : CReqFactoryInstance("VideoJoinServer.factory.instance") {}
};
class CReqVideoJoinServerDestroy : public IREQ {
public:
    CReqVideoJoinServerDestroy() : IREQ("VideoJoinServer.destroy") {}
};

class CReqVideoJoinServerGetJoinStatus : public IREQ {
public:
    CReqVideoJoinServerGetJoinStatus() : IREQ("VideoJoinServer.getJoinStatus") {}
    // Refers to a member of this request, so the result has to be copied out before the request is
    // destroyed.
    const tagNET_OUT_VIDEOJOIN_GET_STATUS& GetResult() const { return m_stuOut; }
    // "NotStart" 1, "Doing" 2, "Finish" 3, exactly; any other 0.
    static int ConvertJoinStatus(const std::string& status);
    // Does nothing, so the target keeps what it held; this request has no OnSerialize of its own
    // that would need the input.
    static void InterfaceParamConvert(const tagNET_IN_VIDEOJOIN_GET_STATUS*, tagNET_IN_VIDEOJOIN_GET_STATUS*) {}
    static void InterfaceParamConvert(const tagNET_OUT_VIDEOJOIN_GET_STATUS* from, tagNET_OUT_VIDEOJOIN_GET_STATUS* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    // Value-initialised, so GetResult gives defined contents even when no reply was read.
    tagNET_OUT_VIDEOJOIN_GET_STATUS m_stuOut{};
};

class CReqVideoJoinServerGetCalibratePoints : public IREQ {
public:
    CReqVideoJoinServerGetCalibratePoints();
    const tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS& GetResult() const { return m_stuOut; }
    // "Auto" 1, "Manual" 2, exactly; any other 0 (and back: outside 0..2
    // the empty text).
    static int ConvertJoinMode(const std::string& mode);
    static std::string ConvertJoinMode(tagNET_VIDEOJOIN_MODE mode);
    static void InterfaceParamConvert(const tagNET_IN_VIDEOJOIN_GET_CALIBRATE_POINTS*,
                                      tagNET_IN_VIDEOJOIN_GET_CALIBRATE_POINTS*)
    {
    }
    static void InterfaceParamConvert(const tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS* from,
                                      tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS* to);
    static void InterfaceParamConvert(const tagNET_VIDEOJOIN_POINT_GROUP* from, tagNET_VIDEOJOIN_POINT_GROUP* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    // Has no initialiser here, unlike the status result: its starting values are up to the
    // constructor. It holds 32 groups of 128 pairs by value, 4096 pairs in all, which makes the
    // object large for a stack.
    tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS m_stuOut;
};

// Writes at most 32 groups of at most 128 pairs, whatever the counts claim.
class CReqVideoJoinServerCalibrate : public IREQ {
public:
    CReqVideoJoinServerCalibrate();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_VIDEOJOIN_CALIBRATE& in);
    static void InterfaceParamConvert(const tagNET_IN_VIDEOJOIN_CALIBRATE* from, tagNET_IN_VIDEOJOIN_CALIBRATE* to);
    static void InterfaceParamConvert(const tagNET_OUT_VIDEOJOIN_CALIBRATE*, tagNET_OUT_VIDEOJOIN_CALIBRATE*) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    // A record of the request's own, not a pointer to the caller's, again with room for 4096
    // pairs.
    tagNET_IN_VIDEOJOIN_CALIBRATE m_stuIn;
};

class CManager;

// Operation 0 status, 1 calibration points, 2 calibrate; CLIENT_ERR_INVALID_PARAM for
// another or a missing structure.
int OperateVideoJoin(CManager& manager, long login, int type, void* in, void* out, int waitTime);

// The length is the whole size divided by one element's size; sizeof does not evaluate the member,
// so no object is needed.
static_assert(sizeof(tagNET_VIDEOJOIN_POINT_GROUP::stuPointPairs) / sizeof(tagNET_VIDEOJOIN_POINT_GROUP::stuPointPairs[0]) == kJoinPairs,
              "tagNET_VIDEOJOIN_POINT_GROUP: the exported bound");

static_assert(sizeof(tagNET_IN_VIDEOJOIN_CALIBRATE::stuGroups) / sizeof(tagNET_IN_VIDEOJOIN_CALIBRATE::stuGroups[0]) == kJoinGroups,
              "tagNET_IN_VIDEOJOIN_CALIBRATE: the exported bound");
// Input and output share kJoinGroups, so the two group arrays can only change length together with
// the constant.
static_assert(sizeof(tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS::stuGroups) / sizeof(tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS::stuGroups[0]) == kJoinGroups,
              "tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS: the exported bound");
