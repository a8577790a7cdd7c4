// Adding cameras to the logic devices against the stand-in: the caller's
// capacity, the device id of a whole remote device, and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "MatrixFixture.h"
#include "status/LogicDeviceRequests.h"

using namespace matrixtest;

// Adds cameras to the device's logic devices in two ways, by the id of a known device and by a
// full remote-device record, and checks what is copied back. Both calls read a list of cameras
// from the JSON answer into the caller's result array, up to the capacity the caller states. The
// second call also returns the device id that the device made up for the new record. The test ends
// by reusing the first call's records with a capacity of 0, which must be refused without any
// traffic.
TEST(MatrixLogicCameras, AddByIdAndByDevice)
{
    Device d;
    // Just addCamera is listed, yet the call by device further down succeeds, so that one does not
    // depend on addCameraByDevice being listed.
    d.script.offer({"LogicDeviceManager.addCamera"});
    d.script.answerJson("LogicDeviceManager.addCamera",
                        R"({"result":true,"params":{"cameras":[{"deviceID":"d1","channel":2,"uniqueChannel":40},
                            {"deviceID":"d2","channel":3,"uniqueChannel":41,"failedCode":5}]}})");
    d.script.answerJson("LogicDeviceManager.addCameraByDevice",
                        R"({"result":true,"params":{"deviceID":"made-7","cameras":[{"uniqueChannel":9}]}})");
    d.script.start();
    tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM params[2] = {{sizeof params[0], "d1", 2}, {sizeof params[0], "d2", 3}};
    tagQX_IN_ADD_LOGIC_DEVICE_CAMERA in{sizeof in, params, 2};
    std::vector<tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT> results(2);
    // Each result record needs its own size before the call; the zeros let the test tell a written
    // record from an untouched one.
    for (auto& r : results) r = tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT{sizeof r, {}, 0, 0, 0};
    // There are two records but a capacity of 1. The answer has two cameras, so the count must be
    // 1 and results[1] must keep its 0.
    tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA out{sizeof out, results.data(), 1, 0};
    ASSERT_EQ(0, d.matrix.AddLogicDeviceCamera(d.login(), &in, &out, kWait));
    EXPECT_EQ(1, out.nRetResult);
    EXPECT_EQ(40, results[0].nUniqueChannel);
    EXPECT_EQ(0, results[1].nUniqueChannel) << "past the capacity";

    tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA byDevice;
    // The record is cleared first, and then both its own size and that of the nested stuDevice are
    // set; in the other order the sizes would be lost.
    memset(&byDevice, 0, sizeof byDevice);
    byDevice.dwSize = sizeof byDevice;
    byDevice.stuDevice.dwSize = sizeof byDevice.stuDevice;
    strcpy(byDevice.stuDevice.szIP, "10.1.1.1");
    tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM cameras[1] = {{sizeof cameras[0], 9, 1}};
    byDevice.nCameraCount = 1;
    byDevice.pCameras = cameras;
    tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT byResults[1] = {{sizeof byResults[0], 0, 0}};
    // The capacity of 1 stands before the returned count and the array comes last, a different
    // order from the output record of the first call.
    tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA byOut{sizeof byOut, {}, 1, 0, byResults};
    ASSERT_EQ(0, d.matrix.AddLogicCameraByDevice(d.login(), &byDevice, &byOut, kWait));
    EXPECT_STREQ("made-7", byOut.szDeviceID);
    EXPECT_EQ(1, byOut.nRetResult);
    EXPECT_EQ(9, byResults[0].nUniqueChannel);
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));

    // No capacity for results: refused after the method check, nothing sent.
    out.nMaxResult = 0;
    // The count is taken just before the call, so the check holds whatever number of addCamera
    // requests went out earlier.
    const size_t before = d.count("LogicDeviceManager.addCamera");
    EXPECT_EQ(kBadParam, d.matrix.AddLogicDeviceCamera(d.login(), &in, &out, kWait));
    EXPECT_EQ(before, d.count("LogicDeviceManager.addCamera"));
}
