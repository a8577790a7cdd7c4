// The person and non-motor-vehicle feature records, read from events
// python3 wrote.
#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/IntelligentSdk.h"

using namespace realpicturetest;

TEST(FeatureRecords, TablesCompareExactlyAndNumbersKeepTheirLowByte)
{
    const struct {
        std::string data;
        int sex;
        int emotion;
        unsigned int age;
    } cases[] = {{"{'Sex': 'Female', 'Emotion': 'Smile', 'Age': 300}", 2, 2, 44},
                 {"{'Sex': 'female', 'Emotion': 'NoGlasses', 'Age': 30}", 0, 10, 30},
                 {"{'Sex': 'Male', 'Emotion': 'smile'}", 1, 0, 0},
                 {"{}", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const Decoded out = oneEvent("PersonFeature", c.data);
        const auto& person = out.record<tagDEV_EVENT_PERSONFEATURE_INFO>(0);
        EXPECT_EQ(person.emSex, c.sex);
        EXPECT_EQ(person.emEmotion, c.emotion);
        EXPECT_EQ(person.nAge, c.age);
    }
}

TEST(FeatureRecords, ShapesImageAndPaths)
{
    const std::string paths = "'FilePath': '/pic/a.jpg', 'Repeat': 300";
    const Decoded full = oneEvent("NonMotorFeature",
                                  "{'UpperBodyColor': [255, 0, 0, 128], 'LowerBodyColor': [255, 0, 0], 'PlateNumber': 'NM1', "
                                  "'BoundingBox': [1, 2, 3, 4], 'Image': {'Width': 640}, 'Name': 'n'}",
                                  paths);
    const auto& rider = full.record<tagDEV_EVENT_NONMOTORFEATURE_INFO>(0);
    EXPECT_EQ(rider.stuUpperBodyColor.nRed, 255);
    EXPECT_EQ(rider.stuUpperBodyColor.nAlpha, 128);
    EXPECT_EQ(rider.stuLowerBodyColor.nRed, 0);
    EXPECT_EQ(rider.stuBoundingBox.nBottom, 4);
    EXPECT_EQ(rider.nImageWidth, 640);
    EXPECT_EQ(rider.szImageFilePath[0], '\0');
    EXPECT_STREQ(rider.szPlateNumber, "NM1");
    EXPECT_STREQ(rider.szPicturePath, "/pic/a.jpg");
    EXPECT_EQ(rider.nRepeat, 300);
    EXPECT_STREQ(rider.szName, "n");
    const Decoded bare = oneEvent("NonMotorFeature", "{}", paths);
    EXPECT_EQ(bare.record<tagDEV_EVENT_NONMOTORFEATURE_INFO>(0).szPlateNumber[0], '\0');
    EXPECT_EQ(bare.record<tagDEV_EVENT_NONMOTORFEATURE_INFO>(0).nImageHeight, 0);
    EXPECT_STREQ(oneEvent("PersonFeature", "{'Image': {'FilePath': '/i.jpg'}}").record<tagDEV_EVENT_PERSONFEATURE_INFO>(0).szImageFilePath,
                 "/i.jpg");
}
