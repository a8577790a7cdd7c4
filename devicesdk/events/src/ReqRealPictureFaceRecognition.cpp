#include "VehicleEventFills.h"
#include "Utils/PasswordUtils.h"

using CheckedJson::Present;

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_FACERECOGNITION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "Candidates")) {
        const DuzADE::Json::Value& candidates = data["Candidates"];
        const unsigned int n = std::min(candidates.size(), 50u);
        for (unsigned int i = 0; i < n; ++i) {
            if (candidates[i].isNull()) continue;
            ParseCandidate(candidates[i], record.stuCandidates[i]);
            ++record.nCandidateNum;
        }
    }
    if (Present(data, "IsGlobalScene")) record.bGlobalScenePic = jsonread::truthy(data["IsGlobalScene"]) ? 1 : 0;
    if (Present(data, "ImageInfo")) ParseImageInfo(data["ImageInfo"], record.stuGlobalScenePicInfo);
    if (Present(data, "Address"))
        parseJsonNodeToStr(data["Address"], record.szSnapDevAddress, static_cast<int>(sizeof(record.szSnapDevAddress)));
    if (Present(data, "Class")) self.ParseClassType(data["Class"], record.stuIntelliCommInfo);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.nChannelID = event.general.nChannelID;
    record.nEventID = static_cast<int>(event.general.nEventID);
    record.UTC = event.general.UTC;
    memcpy(record.szName, event.general.szName, sizeof(record.szName) - 1);
    record.bEventAction = event.action;
    record.nOccurrenceCount = event.nEventCount;
}

void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_FACERECOGNITION_INFO& record)
{
    CReqRealPicture::DelObjectInfo(record.stuObject);
    delete[] record.stuGlobalScenePicInfo.pszFilePath;
    record.stuGlobalScenePicInfo.pszFilePath = nullptr;
    // Every slot: an empty one owns nothing.
    self.DelCandidateInfo(record.stuCandidates, 50);
}

} // namespace realpicture
