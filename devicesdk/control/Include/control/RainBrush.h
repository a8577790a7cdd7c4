// A camera's rain brush (lens wiper) over JSON-RPC: wipe once, wipe at an
// interval, stop. Each request goes to the "rainBrush" service itself, so
// the envelope carries no "object"; the request points at its caller's
// structure, which must outlive it.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/VideoInConfigSdk.h"

class CReqRainBrushMoveOnce : public IREQ {
public:
    CReqRainBrushMoveOnce() : IREQ("rainBrush.moveOnce") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_RAINBRUSH_MOVEONCE* in);
    static void InterfaceParamConvert(const tagNET_CTRL_RAINBRUSH_MOVEONCE* source,
                                      tagNET_CTRL_RAINBRUSH_MOVEONCE* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_CTRL_RAINBRUSH_MOVEONCE* m_pIn = nullptr;
};

// Without a structure it produces no request text.
class CReqRainBrushMoveContinuously : public IREQ {
public:
    CReqRainBrushMoveContinuously() : IREQ("rainBrush.moveContinuously") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* in);
    static void InterfaceParamConvert(const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* source,
                                      tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* m_pIn = nullptr;
};

class CReqRainBrushStopMove : public IREQ {
public:
    CReqRainBrushStopMove() : IREQ("rainBrush.stopMove") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_RAINBRUSH_STOPMOVE* in);
    static void InterfaceParamConvert(const tagNET_CTRL_RAINBRUSH_STOPMOVE* source,
                                      tagNET_CTRL_RAINBRUSH_STOPMOVE* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_CTRL_RAINBRUSH_STOPMOVE* m_pIn = nullptr;
};
