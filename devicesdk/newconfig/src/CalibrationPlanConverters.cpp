// The calibration-matrix element and statistics-plan converters.
#include "newconfig/CalibrationPlanConverters.h"

#include <algorithm>

#include "JsonValueRules.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

const unsigned int kMaxScenes = 8, kMaxPoints = 16, kMaxPlans = 32;
// `emTextAlign` 1..9 and the device's alignment codes.
const int kAlignCodes[] = {0, 1, 16, 17, 2, 32, 64, 128, 256};

unsigned int capped(const Value& array, unsigned int most) { return std::min(array.size(), most); }

// Asked without inserting the member.
bool holdsArray(const Value& object, const char* name) { return object[name].isArray(); }

} // namespace

void GetCalibrateMatrixJsonInfo(const Value& element, tagNET_CALIBRATE_MATRIX_ELEMENT_EX* info)
{
    if (!info) return;
    if (!element["MasterSN"].isNull()) jsonrules::readText(element["MasterSN"], info->szMasterSN);
    if (!element["SlaveSN"].isNull()) jsonrules::readText(element["SlaveSN"], info->szSlaveSN);
    const Value& ratio = element["ExpectRatio"];
    if (ratio.isArray())
        for (unsigned int i = 0; i < 3; ++i) info->nExpectRatio[i] = CheckedJson::IntOr(ratio[i]);
    const Value& scenes = element["pointPairEx"];
    if (!scenes.isArray()) return;
    info->nPointPairNum = static_cast<int>(capped(scenes, kMaxScenes));
    for (unsigned int c = 0; c < static_cast<unsigned int>(info->nPointPairNum); ++c) {
        const Value& scene = scenes[c];
        tagNET_CALIBRATE_SCENE& out = info->stuPointPairEx[c];
        if (!scene["caliSceneID"].isNull()) out.nCaliSceneID = CheckedJson::IntOr(scene["caliSceneID"]);
        const Value& centre = scene["slaveCenter"];
        if (centre.isArray())
            for (unsigned int i = 0; i < 3; ++i) out.nSlaveCenter[i] = CheckedJson::UIntOr(centre[i]);
        const Value& points = scene["point"];
        if (!points.isArray()) continue;
        out.nPointNum = static_cast<int>(capped(points, kMaxPoints));
        for (unsigned int p = 0; p < static_cast<unsigned int>(out.nPointNum); ++p) {
            GetJsonPoint(points[p]["masterPoint"], out.stuPoint[p].stuMasterPoint);
            GetJsonPoint(points[p]["slavePoint"], out.stuPoint[p].stuSlavePoint);
        }
    }
}

void SetCalibrateMatrixJsonInfo(Value& element, const tagNET_CALIBRATE_MATRIX_ELEMENT_EX& info)
{
    jsonrules::writeText(element["MasterSN"], info.szMasterSN);
    jsonrules::writeText(element["SlaveSN"], info.szSlaveSN);
    if (holdsArray(element, "ExpectRatio"))
        for (unsigned int i = 0; i < 3; ++i) element["ExpectRatio"][i] = info.nExpectRatio[i];
    if (!holdsArray(element, "pointPairEx") || info.nPointPairNum <= 0) return;
    Value& scenes = element["pointPairEx"];
    const unsigned int sceneCount = std::min(static_cast<unsigned int>(info.nPointPairNum), kMaxScenes);
    for (unsigned int c = 0; c < sceneCount; ++c) {
        const tagNET_CALIBRATE_SCENE& in = info.stuPointPairEx[c];
        Value& scene = scenes[c];
        scene["caliSceneID"] = in.nCaliSceneID;
        if (holdsArray(scene, "slaveCenter"))
            for (unsigned int i = 0; i < 3; ++i) scene["slaveCenter"][i] = static_cast<int>(in.nSlaveCenter[i]);
        if (in.nPointNum <= 0 || !holdsArray(scene, "point")) continue;
        Value& points = scene["point"];
        const unsigned int pointCount = std::min(static_cast<unsigned int>(in.nPointNum), kMaxPoints);
        for (unsigned int p = 0; p < pointCount; ++p) {
            SetJsonPoint(points[p]["masterPoint"], in.stuPoint[p].stuMasterPoint);
            SetJsonPoint(points[p]["slavePoint"], in.stuPoint[p].stuSlavePoint);
        }
    }
}

void ParseStatPlanInfo(const Value& plans, tagNET_OSD_NUMBER_STATPLAN& info)
{
    info.nPlanNum = static_cast<int>(plans.isArray() ? capped(plans, kMaxPlans) : 0);
    for (unsigned int i = 0; i < static_cast<unsigned int>(info.nPlanNum); ++i) {
        const Value& plan = plans[i];
        tagNET_OSD_NUMBER_PLAN& out = info.stuPlan[i];
        out.bEncodeBlend = CheckedJson::BoolOr(plan["EncodeBlend"]);
        out.nPlanID = CheckedJson::IntOr(plan["PlanID"]);
        JsonColor::parse(plan["FrontColor"], out.stuFrontColor);
        JsonColor::parse(plan["BackColor"], out.stuBackColor);
        JsonRect::parse(plan["Rect"], out.stuRect);
        out.bShowEnterNum = CheckedJson::BoolOr(plan["ShowEnterNum"]);
        out.bShowExitNum = CheckedJson::BoolOr(plan["ShowExitNum"]);
        const Value& code = plan["TextAlign"];
        const int* at = std::find(std::begin(kAlignCodes), std::end(kAlignCodes), CheckedJson::IntOr(code));
        out.emTextAlign = code.isIntegral() && at != std::end(kAlignCodes) ? static_cast<int>(at - kAlignCodes) + 1 : 0;
    }
}

void PacketStatPlanInfo(Value& plans, const tagNET_OSD_NUMBER_STATPLAN& info)
{
    const unsigned int count = info.nPlanNum > 0 ? std::min(static_cast<unsigned int>(info.nPlanNum), kMaxPlans) : 0;
    for (unsigned int i = 0; i < count; ++i) {
        const tagNET_OSD_NUMBER_PLAN& in = info.stuPlan[i];
        Value& plan = plans[i];
        jsonrules::writeBool(plan["EncodeBlend"], in.bEncodeBlend);
        plan["PlanID"] = in.nPlanID;
        JsonColor::pack(plan["FrontColor"], in.stuFrontColor);
        JsonColor::pack(plan["BackColor"], in.stuBackColor);
        JsonRect::pack(plan["Rect"], in.stuRect);
        jsonrules::writeBool(plan["ShowEnterNum"], in.bShowEnterNum);
        jsonrules::writeBool(plan["ShowExitNum"], in.bShowExitNum);
        if (in.emTextAlign >= 1 && in.emTextAlign <= 9) plan["TextAlign"] = kAlignCodes[in.emTextAlign - 1];
    }
}
