// Camera descriptions read by the factory: classes, lenient members, the
// class defaults a description never keeps, identities.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "KQPlayer/Camera.h"

using namespace Velkor::KQCommon;

namespace {

std::unique_ptr<CCamera> Make(const std::string& text) {
    return std::unique_ptr<CCamera>(CCameraFactory::createCamera(text));
}

template <class T>
std::unique_ptr<T> MakeAs(const std::string& text) {
    std::unique_ptr<CCamera> camera = Make(text);
    T* typed = dynamic_cast<T*>(camera.get());
    if (typed)
        camera.release();
    return std::unique_ptr<T>(typed);
}

}  // namespace

TEST(CameraFactory, ClassNamesGiveTheirTypes) {
    const struct {
        const char* name;
        int type;
    } cases[] = {{"RTSPCamera", CCamera::TYPE_RTSP_RT}, {"FileCamera", CCamera::TYPE_FILE},
                 {"CloudCamera", CCamera::TYPE_CLOUD}, {"DirectRTCamera", CCamera::TYPE_DIRECT_RT},
                 {"DirectPBCamera", CCamera::TYPE_DIRECT_PB}};
    for (const auto& c : cases) {
        auto camera = Make(std::string("{\"className\":\"") + c.name + "\", \"context\":\"w7\"}");
        ASSERT_TRUE(camera) << c.name;
        EXPECT_EQ(camera->getType(), c.type) << c.name;
        EXPECT_EQ(camera->context, "w7");
    }
}

TEST(CameraFactory, UnusableDescriptionsGiveNoCameraAndSayWhy) {
    for (const char* text : {"not json", "", "{\"className\":\"rtspcamera\"}", "{}", "{\"className\":7}"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Make(text), nullptr) << text;
        const std::string out = testing::internal::GetCapturedStderr();
        const std::string t = text;
        if (t == "not json" || t.empty())
            EXPECT_NE(out.find("NativeHelper parse failed"), std::string::npos) << out;
        else if (t.find("rtspcamera") != std::string::npos)
            EXPECT_NE(out.find("className[rtspcamera] undefine!"), std::string::npos) << out;
        else if (t == "{}")
            EXPECT_NE(out.find("className[] undefine!"), std::string::npos) << out;
        else
            EXPECT_NE(out.find("className[] undefine!"), std::string::npos) << out << "a number is no class name";
    }
}

TEST(CameraFactory, MissingMembersReadAsEmptyNotAsClassDefaults) {
    auto rtsp = MakeAs<CRTSPCamera>("{\"className\":\"RTSPCamera\"}");
    ASSERT_TRUE(rtsp);
    EXPECT_EQ(rtsp->rtspURL, "");
    EXPECT_FALSE(rtsp->isPlayBack);
    EXPECT_FALSE(rtsp->isEncrypt);
    EXPECT_EQ(rtsp->startTime, 0.0f);

    auto cloud = MakeAs<CCloudCamera>("{\"className\":\"CloudCamera\",\"cloudCamera\":{\"m3uUrl\":\"u\"}}");
    ASSERT_TRUE(cloud);
    EXPECT_FALSE(cloud->needDecrypt);
    EXPECT_EQ(cloud->timeout, 0);
    EXPECT_EQ(CCloudCamera().timeout, 86400) << "the class default stays for cameras made otherwise";
}

TEST(CameraFactory, MembersOfEachClassAndOfTheirOddTypes) {
    auto rtsp = MakeAs<CRTSPCamera>(
        "{\"className\":\"RTSPCamera\",\"rtspCamera\":{\"rtspURL\":\"rtsp://h/a\",\"isPlayBack\":true,"
        "\"isEncrypt\":true,\"psk\":\"k\",\"startTime\":2.75},\"fileCamera\":{\"filePath\":\"/x\"},"
        "\"useMiniMemory\":true,\"isEnableLargePicAdjustment\":true} // comments allowed");
    ASSERT_TRUE(rtsp);
    EXPECT_EQ(rtsp->rtspURL, "rtsp://h/a");
    EXPECT_TRUE(rtsp->isPlayBack && rtsp->isEncrypt && rtsp->useMiniMemory && rtsp->isEnableLargePicAdjustment);
    EXPECT_EQ(rtsp->psk, "k");
    EXPECT_FLOAT_EQ(rtsp->startTime, 2.75f);

    // Handle texts as atol reads them; a JSON number is no handle.
    const struct {
        const char* handle;
        int64_t expected;
    } handles[] = {{"\"977\"", 977}, {"977", 0}, {"\"12abc\"", 12}, {"\"  -5\"", -5}, {"\"x\"", 0},
                   {"\"99999999999999999999999\"", INT64_MAX}};
    for (const auto& h : handles) {
        auto pb = MakeAs<CDirectPBCamera>(std::string("{\"className\":\"DirectPBCamera\",\"directPBCamera\":{"
                                                      "\"loginHandle\":") +
                                          h.handle + ",\"startTime\":100.9,\"endTime\":1e300,\"channel\":\"3\"}}");
        ASSERT_TRUE(pb) << h.handle;
        EXPECT_EQ(pb->loginHandle, h.expected) << h.handle;
        EXPECT_EQ(pb->startTime, 100);
        EXPECT_EQ(pb->endTime, INT32_MAX) << "read as a 32-bit number: past its range, its largest";
        EXPECT_EQ(pb->channel, 0) << "a string is no number";
    }

    // Class objects and roots of another type read as empty objects.
    auto odd = MakeAs<CCloudCamera>(
        "{\"className\":\"CloudCamera\",\"cloudCamera\":[1],\"context\":5,\"useMiniMemory\":\"yes\"}");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->m3uUrl, "");
    EXPECT_EQ(odd->context, "") << "a number is no text";
    EXPECT_FALSE(odd->useMiniMemory);
    EXPECT_EQ(Make("[{\"className\":\"FileCamera\"}]"), nullptr);
}

namespace {

// A field of a made camera as text, by the member it is read from.
std::string Field(const CCamera& camera, const std::string& member) {
    char real[32];
    if (member == "context")
        return camera.context;
    if (member == "useMiniMemory")
        return std::to_string(camera.useMiniMemory);
    if (const auto* r = dynamic_cast<const CRTSPCamera*>(&camera)) {
        std::snprintf(real, sizeof real, "%g", r->startTime);
        return member == "rtspURL" ? r->rtspURL : member == "isPlayBack" ? std::to_string(r->isPlayBack) : real;
    }
    if (const auto* f = dynamic_cast<const CFileCamera*>(&camera))
        return f->filePath;
    if (const auto* c = dynamic_cast<const CCloudCamera*>(&camera))
        return member == "needDecrypt" ? std::to_string(c->needDecrypt) : member == "m3uUrl" ? c->m3uUrl
                                                                                           : std::to_string(c->timeout);
    const auto& d = dynamic_cast<const CDirectPBCamera&>(camera);
    if (member == "loginHandle")
        return std::to_string(d.loginHandle);
    return std::to_string(member == "channel" ? d.channel : member == "startTime" ? d.startTime : d.endTime);
}

}  // namespace

// Each member is read as the type its description gives it: numbers past
// their range are clamped, and a value of another type (0 or 1 for a flag,
// a number for a text, a text or flag for a number) is refused with an error
// naming it and reads as absent; the camera is still made.
TEST(CameraFactory, MembersOfAnotherTypeAreRefusedAndNumbersClamped) {
    const struct {
        const char* className;
        const char* object;  // null: a member of the description itself
        const char* member;
        const char* json;
        const char* field;
        const char* refused;  // the member named in the error, null for none
    } cases[] = {
        {"RTSPCamera", "rtspCamera", "isPlayBack", "true", "1", nullptr},
        {"RTSPCamera", "rtspCamera", "isPlayBack", "1", "0", "rtspCamera.isPlayBack is not a boolean"},
        {"RTSPCamera", "rtspCamera", "isPlayBack", "\"true\"", "0", "rtspCamera.isPlayBack is not a boolean"},
        {"RTSPCamera", "rtspCamera", "rtspURL", "5", "", "rtspCamera.rtspURL is not a string"},
        {"RTSPCamera", "rtspCamera", "startTime", "2.75", "2.75", nullptr},
        {"RTSPCamera", "rtspCamera", "startTime", "1e300", "3.40282e+38", nullptr},
        {"RTSPCamera", "rtspCamera", "startTime", "-1e300", "-3.40282e+38", nullptr},
        {"RTSPCamera", "rtspCamera", "startTime", "true", "0", "rtspCamera.startTime is not a number"},
        {"FileCamera", "fileCamera", "filePath", "[\"/a\"]", "", "fileCamera.filePath is not a string"},
        {"CloudCamera", "cloudCamera", "timeout", "4294967296", "2147483647", nullptr},
        {"CloudCamera", "cloudCamera", "timeout", "18446744073709551615", "2147483647", nullptr},
        {"CloudCamera", "cloudCamera", "timeout", "-9999999999", "-2147483648", nullptr},
        {"CloudCamera", "cloudCamera", "timeout", "100.9", "100", nullptr},
        {"CloudCamera", "cloudCamera", "timeout", "null", "0", nullptr},
        {"CloudCamera", "cloudCamera", "timeout", "\"60\"", "0", "cloudCamera.timeout is not a number"},
        {"CloudCamera", "cloudCamera", "needDecrypt", "0", "0", "cloudCamera.needDecrypt is not a boolean"},
        {"CloudCamera", "cloudCamera", "m3uUrl", "false", "", "cloudCamera.m3uUrl is not a string"},
        {"DirectPBCamera", "directPBCamera", "startTime", "-1e300", "-2147483648", nullptr},
        {"DirectPBCamera", "directPBCamera", "endTime", "3000000000", "2147483647", nullptr},
        {"DirectPBCamera", "directPBCamera", "channel", "\"3\"", "0", "directPBCamera.channel is not a number"},
        {"DirectPBCamera", "directPBCamera", "loginHandle", "977", "0", "directPBCamera.loginHandle is not a string"},
        {"FileCamera", nullptr, "context", "5", "", "context is not a string"},
        {"FileCamera", nullptr, "useMiniMemory", "1", "0", "useMiniMemory is not a boolean"},
        {"FileCamera", nullptr, "useMiniMemory", "true", "1", nullptr},
    };
    for (const auto& c : cases) {
        const std::string member = std::string("\"") + c.member + "\":" + c.json;
        const std::string text = std::string("{\"className\":\"") + c.className + "\"," +
                                 (c.object ? std::string("\"") + c.object + "\":{" + member + "}" : member) + "}";
        testing::internal::CaptureStderr();
        auto camera = Make(text);
        const std::string out = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(camera) << text;
        EXPECT_EQ(Field(*camera, c.member), c.field) << text;
        if (c.refused)
            EXPECT_NE(out.find(std::string("camera description: ") + c.refused), std::string::npos) << text << out;
        else
            EXPECT_EQ(out.find("camera description"), std::string::npos) << text << out;
    }

    testing::internal::CaptureStderr();
    auto odd = MakeAs<CCloudCamera>("{\"className\":\"CloudCamera\",\"cloudCamera\":[1]}");
    const std::string out = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(odd);
    EXPECT_NE(out.find("camera description: cloudCamera is not an object"), std::string::npos) << out;
}

TEST(CameraFactory, IdentitiesNameTheSourceWhateverTheContext) {
    auto rt = MakeAs<CDirectRTCamera>(
        "{\"className\":\"DirectRTCamera\",\"directRTCamera\":{\"loginHandle\":\"32640\",\"channel\":2,"
        "\"streamType\":1},\"context\":\"a\"}");
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->getIdentify(), "loginHandle0x7f80channel:2streamType1");
    auto other = MakeAs<CDirectRTCamera>(
        "{\"className\":\"DirectRTCamera\",\"directRTCamera\":{\"loginHandle\":\"32640\",\"channel\":2,"
        "\"streamType\":1},\"context\":\"b\"}");
    EXPECT_EQ(other->getIdentify(), rt->getIdentify());
    auto sub = MakeAs<CDirectRTCamera>(
        "{\"className\":\"DirectRTCamera\",\"directRTCamera\":{\"loginHandle\":\"32640\",\"channel\":2}}");
    EXPECT_NE(sub->getIdentify(), rt->getIdentify());

    auto pb = MakeAs<CDirectPBCamera>(
        "{\"className\":\"DirectPBCamera\",\"directPBCamera\":{\"loginHandle\":\"32640\",\"channel\":1,"
        "\"streamType\":1,\"startTime\":10,\"endTime\":20,\"recordType\":3}}");
    EXPECT_EQ(pb->getIdentify(), "loginHandle0x7f80channel:1beginTime:10endTime20recordType3");

    auto file = Make("{\"className\":\"FileCamera\",\"fileCamera\":{\"filePath\":\"/r/a.mp4\"}}");
    EXPECT_EQ(file->getIdentify(), "/r/a.mp4");
    auto cloud = Make("{\"className\":\"CloudCamera\",\"cloudCamera\":{\"m3uUrl\":\"http://h/p.m3u8\"}}");
    EXPECT_EQ(cloud->getIdentify(), "http://h/p.m3u8");
}
