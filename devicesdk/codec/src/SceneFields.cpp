/*
 * Converts the lanes, light groups, parking spaces, face details and landline of a scene between
 * JSON and fixed-size records. The traffic templates in SceneFields.h loop over their arrays and
 * hand the elements to the lane, light group and parking space functions here. A reader mostly
 * changes a field only when the JSON gives it, so values the caller put in the record beforehand
 * act as defaults; the parking space reader is the exception and assigns its number and shield
 * count regardless. Words are stored as indexes into the tables below. The functions share no
 * state but those constant tables.
 */
#include "SceneFields.h"

#include "WordTables.h"
#include "codec/CfgHelpers.h"

namespace scenefields {

using wordtables::writeKnownWord;

namespace {

// The position of a word is the number stored in the record, so reordering a table changes the
// meaning of stored values. Tables with an empty text at index 0 keep 0 for "no word", which makes
// WhiteDotted 2; kDrivingDirections has no such entry, so Approach is 0.
const char* const kLaneLineTypes[] = {"", "WhiteSolid", "WhiteDotted", "Yellow"};
const char* const kRoadRanks[] = {"", "Rapid", "Trunk", "SubTrunk", "Branch"};
const char* const kDrivingDirections[] = {"Approach", "Leave"};
const char* const kLightGroupDirections[] = {"", "Horizontal", "Vertical"};
const char* const kFaceDetectTypes[] = {"", "SmallFace", "LargeFace", "Both"};

// The index of the text from `first` on; -1 when none is equal.
template <size_t N>
int find(const char* const (&table)[N], const std::string& text, size_t first = 1, bool ignoreCase = false)
{
    // Starting at 1 by default keeps an empty text from matching the empty entry at index 0. A
    // table without that entry has to be searched from 0.
    for (size_t i = first; i < N; ++i)
        if (ignoreCase ? _stricmp(text.c_str(), table[i]) == 0 : text == table[i]) return static_cast<int>(i);
    return -1;
}

// A text of the table sets the field; any other leaves it.
template <size_t N>
void readWord(const Value& value, const char* const (&table)[N], int& field, size_t first = 1)
{
    if (!given(value)) return;
    const int found = find(table, CheckedJson::StringOrBoolText(value), first);
    // The -1 of a failed search must not reach the field, because writers use such fields as table
    // indexes.
    if (found >= 0) field = found;
}

// For lines that carry a flag of their own. The flag is rewritten on each call, so a line absent
// from the JSON clears it while the points and the count stay as they were; writeLane then goes by
// the flag.
void readLines(const Value& lane, const char* name, bool& present, tagCFG_POLYLINE* points, int& count)
{
    const Value& line = lane[name];
    present = given(line);
    if (present) readPoints(line, fitting(line, kScenePointMax), points, count);
}

// Counts that grow with each text read, as the device keeps sending them:
// capped so that a record parsed twice stays inside its slots.
template <size_t M>
void addTexts(const Value& array, char (&slots)[M][128], int& count)
{
    if (!given(array)) return;
    // Text i goes to slot i, but the count goes on from the value it came in with. It equals the
    // number of texts read only when it starts at zero.
    const int n = fitting(array, M);
    for (int i = 0; i < n; ++i) {
        readText(array.subscript(i), slots[i]);
        if (count < static_cast<int>(M)) ++count;
    }
}

} // namespace

// The limit is passed on as it is, so points must have room for that many. Callers here pass
// kScenePointMax or a length already cut to it.
void readPoints(const Value& array, int limit, tagCFG_POLYLINE* points, int& count)
{
    ParsePolygonPoints(array, limit, points, &count);
}

void readPoints(const Value& array, int limit, tagCFG_POLYGON* points, int& count)
{
    // Same reading into the line type, which shares the layout of x and y.
    tagCFG_POLYLINE lines[kScenePointMax];
    // Keeps both copy loops and the parser inside the scratch array, whatever limit the caller
    // passes.
    limit = bounded(limit, kScenePointMax);
    // The current points are loaded first because the parser skips elements it cannot use. Without
    // this the copy back would put uninitialised values over those points.
    for (int i = 0; i < limit; ++i) lines[i] = {points[i].nX, points[i].nY};
    ParsePolygonPoints(array, limit, lines, &count);
    for (int i = 0; i < limit; ++i) points[i] = {lines[i].nX, lines[i].nY};
}

// Updates info in place without clearing it. DrivingDirection comes first and can stop everything
// after it: with only ["Approach"], emDriveDirection becomes 0 and the function returns before
// number, lines and rank. A lane with no DrivingDirection at all is read to the end.
void readLane(const Value& lane, CFG_LANE_INFO& info)
{
    const Value& driving = lane["DrivingDirection"];
    if (given(driving)) {
        // Each of the three places is required in turn: a missing one ends
        // the reading of this lane.
        if (!given(driving.subscript(0))) return;
        // Searched from 0, since a search from 1 would never find Approach.
        readWord(driving.subscript(0), kDrivingDirections, info.emDriveDirection, 0);
        if (!given(driving.subscript(1))) return;
        readText(driving.subscript(1), info.szDriveDirectionFirst);
        if (!given(driving.subscript(2))) return;
        readText(driving.subscript(2), info.szDriveDirectionSecond);
    }
    if (given(lane["Number"])) info.nLaneId = CheckedJson::IntOr(lane["Number"]);
    const Value& direction = lane["Direction"];
    // Direction has two shapes. A number goes to nDirection; a non-empty list of texts goes to
    // szDirection and sets bDirectionStr, by which writeLane picks the shape to write. An empty
    // list changes nothing.
    if (direction.type() == ::Json::intValue || direction.type() == ::Json::uintValue) {
        info.nDirection = CheckedJson::IntOr(direction);
    } else if (given(direction) && direction.size() != 0) {
        info.bDirectionStr = 1;
        // Reset because the loop counts up; otherwise the count of an earlier read would be added.
        info.nDirectionNum = 0;
        const int n = fitting(direction, kSceneTextMax);
        for (int i = 0; i < n; ++i) {
            if (!given(direction.subscript(i))) continue;
            ++info.nDirectionNum;
            readText(direction.subscript(i), info.szDirection[i]);
        }
    }
    // These lines have no presence flag: one that is not given simply keeps its old points and
    // count.
    const auto readLine = [&lane](const char* name, tagCFG_POLYLINE* points, int& count) {
        const Value& line = lane[name];
        if (given(line)) readPoints(line, fitting(line, kScenePointMax), points, count);
    };
    readLine("LeftLine", info.stuLeftLine, info.nLeftLineNum);
    readLine("RightLine", info.stuRightLine, info.nRightLineNum);
    readLine("StopLine", info.stuStopLine, info.nStopLineNum);
    readWord(lane["LeftLineType"], kLaneLineTypes, info.nLeftLineType);
    readWord(lane["RightLineType"], kLaneLineTypes, info.nRightLineType);
    if (given(lane["TrafficLightNumber"])) info.nTrafficLightNumber = CheckedJson::IntOr(lane["TrafficLightNumber"]);
    readLines(lane, "DetectLine", info.abDetectLine, info.stuDetectLine, info.nDetectLine);
    readLines(lane, "PreLine", info.abPreLine, info.stuPreLine, info.nPreLine);
    readLines(lane, "PostLine", info.abPostLine, info.stuPostLine, info.nPostLine);
    // Here an unknown word resets the field, where readWord would keep the old value: "Trunk"
    // gives 2, while an unlisted text gives -1, which is raised to 0.
    if (given(lane["Rank"])) info.emRank = std::max(0, find(kRoadRanks, CheckedJson::StringOrBoolText(lane["Rank"]), 0));
}

void writeLane(Value& lane, const CFG_LANE_INFO& info)
{
    lane["Number"] = info.nLaneId;
    Value& driving = lane["DrivingDirection"];
    // The enum value is itself the table index, so other values must not reach the array access.
    // Place 0 is then not set, though places 1 and 2 are still written.
    if (info.emDriveDirection == EM_DRIVING_DIR_APPROACH || info.emDriveDirection == EM_DRIVING_DIR_LEAVE)
        driving.subscript(0) = kDrivingDirections[info.emDriveDirection];
    setText(driving.subscript(1), info.szDriveDirectionFirst);
    setText(driving.subscript(2), info.szDriveDirectionSecond);
    const auto writeLine = [&lane](const char* name, const tagCFG_POLYLINE* points, int count) {
        // Tested before lane[name] is evaluated, because that access alone would add the member to
        // the JSON.
        if (bounded(count, kScenePointMax) > 0) writePoints(lane[name], points, count);
    };
    writeLine("LeftLine", info.stuLeftLine, info.nLeftLineNum);
    writeKnownWord(lane, "LeftLineType", kLaneLineTypes, info.nLeftLineType);
    writeLine("RightLine", info.stuRightLine, info.nRightLineNum);
    writeKnownWord(lane, "RightLineType", kLaneLineTypes, info.nRightLineType);
    if (info.bDirectionStr) {
        const int n = bounded(info.nDirectionNum, kSceneTextMax);
        for (int i = 0; i < n; ++i) setText(lane["Direction"].subscript(i), info.szDirection[i]);
    } else {
        lane["Direction"] = info.nDirection;
    }
    writeLine("StopLine", info.stuStopLine, info.nStopLineNum);
    lane["TrafficLightNumber"] = info.nTrafficLightNumber;
    // These three follow their flags and not their counts, matching how readLines sets them.
    if (info.abDetectLine) writePoints(lane["DetectLine"], info.stuDetectLine, info.nDetectLine);
    if (info.abPreLine) writePoints(lane["PreLine"], info.stuPreLine, info.nPreLine);
    if (info.abPostLine) writePoints(lane["PostLine"], info.stuPostLine, info.nPostLine);
    lane["Rank"] = VideoAnalyse::indexToText(kRoadRanks, info.emRank);
}

void readLightGroup(const Value& group, CFG_LIGHT_GROUP_INFO& info)
{
    if (given(group["Number"])) info.nLightGroupNo = CheckedJson::IntOr(group["Number"]);
    const Value& area = group["Area"];
    // The rectangle is taken whole or not at all, in the order left, top, right, bottom. With
    // fewer than four elements the old one stays, so old and new sides never mix.
    if (given(area) && area.isArray() && area.size() >= 4) {
        info.stuLightLocation.nLeft = CheckedJson::IntOr(area.subscript(0));
        info.stuLightLocation.nTop = CheckedJson::IntOr(area.subscript(1));
        info.stuLightLocation.nRight = CheckedJson::IntOr(area.subscript(2));
        info.stuLightLocation.nBottom = CheckedJson::IntOr(area.subscript(3));
    }
    readWord(group["Direction"], kLightGroupDirections, info.emLightDirection);
    if (given(group["ExternalDetection"])) info.bExternalDetection = jsonread::truthy(group["ExternalDetection"]);
    if (given(group["SwingDetection"])) info.bSwingDetection = jsonread::truthy(group["SwingDetection"]);
    const Value& lights = group["LightAttribute"];
    if (!given(lights)) return;
    // The count is replaced but the slots are not cleared, so a key missing from a light keeps
    // what its slot held before.
    info.nLightNum = fitting(lights, kSceneTextMax);
    for (int j = 0; j < info.nLightNum; ++j) {
        const Value& light = lights.subscript(j);
        CFG_LIGHT_ATTRIBUTE_INFO& attribute = info.stuLightAtrributes[j];
        if (given(light["Enable"])) attribute.bEnable = jsonread::truthy(light["Enable"]);
        if (given(light["YellowTime"])) attribute.nYellowTime = CheckedJson::IntOr(light["YellowTime"]);
        addTexts(light["Types"], attribute.szLightType, attribute.nTypeNum);
        addTexts(light["Direction"], attribute.szDirection, attribute.nDirectionNum);
    }
}

void writeLightGroup(Value& group, const CFG_LIGHT_GROUP_INFO& info)
{
    group["Number"] = info.nLightGroupNo;
    JsonRect::pack(group["Area"], info.stuLightLocation);
    writeKnownWord(group, "Direction", kLightGroupDirections, info.emLightDirection);
    // The comparison makes the JSON value true or false instead of the stored integer.
    group["ExternalDetection"] = info.bExternalDetection != 0;
    group["SwingDetection"] = info.bSwingDetection != 0;
    const int lights = bounded(info.nLightNum, kSceneTextMax);
    for (int j = 0; j < lights; ++j) {
        Value& light = group["LightAttribute"].subscript(j);
        const CFG_LIGHT_ATTRIBUTE_INFO& attribute = info.stuLightAtrributes[j];
        light["Enable"] = attribute.bEnable != 0;
        light["YellowTime"] = attribute.nYellowTime;
        // Tested first because naming the member as an argument would already create it, even for
        // an empty list.
        if (attribute.nDirectionNum > 0) writeTexts(light["Direction"], attribute.szDirection, attribute.nDirectionNum);
        if (attribute.nTypeNum > 0) writeTexts(light["Types"], attribute.szLightType, attribute.nTypeNum);
    }
}

void readParkingSpace(const Value& space, CFG_PARKING_SPACE_INFO& info)
{
    // Assigned without a given() check, so a missing number replaces the old one with the fallback
    // of IntOr.
    info.nNumber = CheckedJson::IntOr(space["Number"]);
    readPoints(space["Area"], kScenePointMax, info.stuArea, info.nAreaPointNum);
    const Value& shields = space["ShieldArea"];
    // The same 16 bounds writeParkingSpace; both have to follow the size of stuShieldArea.
    info.nShieldAreaNum = fitting(shields, 16);
    for (int i = 0; i < info.nShieldAreaNum; ++i)
        readPoints(shields.subscript(i), kScenePointMax, info.stuShieldArea[i].stuPoints,
                   info.stuShieldArea[i].nPointNum);
}

void writeParkingSpace(Value& space, const CFG_PARKING_SPACE_INFO& info)
{
    space["Number"] = info.nNumber;
    writePoints(space["Area"], info.stuArea, info.nAreaPointNum);
    const int shields = bounded(info.nShieldAreaNum, 16);
    for (int i = 0; i < shields; ++i)
        writePoints(space["ShieldArea"].subscript(i), info.stuShieldArea[i].stuPoints, info.stuShieldArea[i].nPointNum);
}

void readFaceAngles(const Value& detail, CFG_FACE_SCENE_INFO& face)
{
    const auto angle = [&detail](const char* name, int8_t& field) {
        // The field is eight bits wide, so only -128 to 127 come through unchanged.
        if (given(detail[name])) field = static_cast<int8_t>(CheckedJson::IntOr(detail[name]));
    };
    angle("FaceAngleDown", face.bFaceAngleDown);
    angle("FaceAngleUp", face.bFaceAngleUp);
    angle("FaceAngleLeft", face.bFaceAngleLeft);
    angle("FaceAngleRight", face.bFaceAngleRight);
}

int faceDetectType(const std::string& text, bool ignoreCase)
{
    // Gives 1 to 3, or -1 for an unknown or empty text, so a caller must test the result before
    // storing it. "smallface" gives 1 when case is ignored and -1 otherwise.
    return find(kFaceDetectTypes, text, 1, ignoreCase);
}

void writeFace(Value& detail, const CFG_FACE_SCENE_INFO& face)
{
    detail["CameraHeight"] = face.dbCameraHeight;
    detail["CameraDistance"] = face.dbCameraDistance;
    if (bounded(face.nMainDirection, kScenePointMax) > 0)
        writePoints(detail["MainDirection"], face.stuMainDirection, face.nMainDirection);
    detail["FaceAngleDown"] = static_cast<int>(face.bFaceAngleDown);
    detail["FaceAngleUp"] = static_cast<int>(face.bFaceAngleUp);
    detail["FaceAngleLeft"] = static_cast<int>(face.bFaceAngleLeft);
    detail["FaceAngleRight"] = static_cast<int>(face.bFaceAngleRight);
    writeKnownWord(detail, "DetectType", kFaceDetectTypes, face.emDetectType);
}

int trafficRuleMode(const std::string& text)
{
    // The match is exact, including case. readTraffic marks the mode as present even when the text
    // ends up as EM_TRAFFIC_RULE_UNKNOWN.
    if (text == "NewTrafficRule") return EM_TRAFFIC_RULE_NEW;
    if (text == "OldTrafficRule") return EM_TRAFFIC_RULE_OLD;
    return EM_TRAFFIC_RULE_UNKNOWN;
}

void readLandline(const Value& detail, tagCFG_POLYGON& start, tagCFG_POLYGON& end)
{
    const Value& line = detail["Landline"];
    if (!line.isArray() || line.size() != 2) return;
    const auto readEnd = [](const Value& value, tagCFG_POLYGON& point) {
        // Each end is judged by itself: [[1, 2], [3]] sets start to 1, 2 and leaves end as it was.
        if (!value.isArray() || value.size() != 2) return;
        point.nX = CheckedJson::IntOr(value.subscript(0));
        point.nY = CheckedJson::IntOr(value.subscript(1));
    };
    readEnd(line.subscript(0), start);
    readEnd(line.subscript(1), end);
}

void writeLandline(Value& detail, const tagCFG_POLYGON& start, const tagCFG_POLYGON& end)
{
    Value& line = detail["Landline"];
    // Written unconditionally, so two zero points come out as [[0, 0], [0, 0]] and not as a
    // missing member.
    line.subscript(0).subscript(0) = start.nX;
    line.subscript(0).subscript(1) = start.nY;
    line.subscript(1).subscript(0) = end.nX;
    line.subscript(1).subscript(1) = end.nY;
}

} // namespace scenefields
