#include "RealPictureHeads.h"
#include "RealPictureLaterFills.h"
#include "rpc/NameTable.h"

using CheckedJson::Present;

namespace {

// The first exactly equal entry's position; 0 for none or no member.
template <size_t N>
int exactEntry(const char* const (&table)[N], const DuzADE::Json::Value& value)
{
    return std::max(0, nametable::find(table, CheckedJson::StringOrBoolText(value)));
}

uint8_t lowByte(const DuzADE::Json::Value& value)
{
    return static_cast<uint8_t>(CheckedJson::UIntOr(value));
}

// Everything the two feature records share.
template <class Record>
void features(const RealPictureEvent& event, Record& record)
{
    const DuzADE::Json::Value& data = event.data;
    realpicture::copyHeadDataName(event, record);
    record.stuFileInfo = event.fileInfo;
    record.nAction = event.action;
    record.dwSnapFlagMask = event.flags;
    record.nRepeat = event.paths.nRepeat;
    memcpy(record.szPicturePath, event.paths.szFilePath, sizeof(record.szPicturePath) - 1);
    record.emSex = exactEntry(strSexOtherType, data["Sex"]);
    record.nAge = lowByte(data["Age"]);
    record.nCall = lowByte(data["Call"]);
    record.nHat = lowByte(data["Hat"]);
    record.nBag = lowByte(data["Bag"]);
    record.nUmbrella = lowByte(data["Umbrella"]);
    record.nGlasses = lowByte(data["Glasses"]);
    record.emEmotion = exactEntry(strFeatureType, data["Emotion"]);
    JsonColor::parse(data["UpperBodyColor"], record.stuUpperBodyColor);
    JsonColor::parse(data["LowerBodyColor"], record.stuLowerBodyColor);
    JsonRect::parse(data["BoundingBox"], record.stuBoundingBox);
    if (Present(data, "Image")) {
        const DuzADE::Json::Value& image = data["Image"];
        record.nImageWidth = CheckedJson::IntOr(image["Width"]);
        record.nImageHeight = CheckedJson::IntOr(image["Height"]);
        realpicture::readText(image, "FilePath", record.szImageFilePath);
    }
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_PERSONFEATURE_INFO& record)
{
    features(event, record);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_NONMOTORFEATURE_INFO& record)
{
    features(event, record);
    readTextAlways(event.data, "PlateNumber", record.szPlateNumber);
}

} // namespace realpicture
