// The cascade of a matrix on an object made for each call: lists cut to the
// caller's capacity, the tree's levels and paths, and the refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "MatrixFixture.h"
#include "status/CascadeRequests.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

namespace {

// Runs the module's cascade requests against a scripted device and checks the records that come
// back as well as the JSON that went out. CascadeDevice loads its script with canned answers and
// starts it, then a test logs in through it and calls the matrix with sized caller records. A
// successful search or superior list makes an object through cascade.factory.instance, sends its
// request on that object and destroys it afterwards. The refusal tests use the same calls with bad
// records, or a device that lists no methods, and expect an error code.
const char* const kDevices = R"({"result":true,"params":{"devices":[
    {"SerialNo":"s1"},{"SerialNo":"s2"},{"SerialNo":"s3"},{"SerialNo":"s4"},{"SerialNo":"s5"}]}})";

// The offers and answers go in from the constructor, so a test that declares one of these has a
// device ready for login. A test that needs a method to be unlisted uses the plain Device instead.
struct CascadeDevice : Device {
    CascadeDevice()
    {
        // These names are what the device says it supports. A cascade method missing from the list
        // is refused with kNotSupported, as UnlistedMethodIsRefused shows.
        script.offer({"cascade.search", "cascade.getTree", "cascade.getSuperiorList", "cascade.factory.instance",
                      "cascade.destroy"});
        script.answerJson("cascade.factory.instance", R"({"result":8})");
        script.answerJson("cascade.destroy", R"({"result":true})");
        script.answerJson("cascade.search", kDevices);
        script.answerJson("cascade.getSuperiorList", kDevices);
        // The tree is a with children b and d, and c below b. It has both a nested level and a
        // later sibling, so a wrong walk order or a level not restored after c would show.
        script.answerJson("cascade.getTree",
                          R"({"result":true,"params":{"device":{"SerialNo":"a"},"children":[
            {"device":{"SerialNo":"b"},"children":[{"device":{"SerialNo":"c"}}]},{"device":{"SerialNo":"d"}}]}})");
        script.start();
    }
};

} // namespace

TEST(MatrixCascade, SearchAndSuperiorsFillAtMostTheCapacity)
{
    CascadeDevice d;
    // Five devices are answered, so capacity 3 cuts the list to 3 and capacity 10 leaves it at 5.
    // The array has ten records in both passes, which makes the capacity field the limit under
    // test, not the array.
    for (int capacity : {3, 10}) {
        std::vector<tagQX_REMOTE_DEVICE> devices(10);
        for (auto& device : devices) device.dwSize = sizeof device;
        tagQX_IN_MATIRX_SEARCH in{};
        in.dwSize = sizeof in;
        in.szDevSerialNo = "top";
        tagQX_OUT_MATRIX_SEARCH out{sizeof out, devices.data(), capacity, 0};
        ASSERT_EQ(0, d.matrix.SearchCascaseDevices(d.login(), &in, &out, kWait));
        EXPECT_EQ(std::min(capacity, 5), out.nRetCount);
        // Index 2 is the last record that fits when the capacity is 3, so this check is valid in
        // both passes.
        EXPECT_STREQ("s3", devices[2].szSerialNo);
        // The request has to carry the id that the factory answered, 8.
        EXPECT_EQ(8u, d.script.sentOf("cascade.search").back().first["object"].asUInt());

        tagQX_IN_GET_SUPERIOR_MATRIX_LIST listIn{sizeof listIn};
        tagQX_OUT_GET_SUPERIOR_MATRIX_LIST list{sizeof list, devices.data(), capacity, 0};
        ASSERT_EQ(0, d.matrix.GetSuperiorMatrixList(d.login(), &listIn, &list, kWait));
        EXPECT_EQ(std::min(capacity, 5), list.nRetCount);
    }
    // The destroys go out without waiting for their answers.
    for (int i = 0; i < 400 && d.count("cascade.destroy") < 4; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // Two capacities with two calls each make four objects. The loop above polls up to 400 times
    // at 25 ms, about ten seconds, before this count is judged.
    EXPECT_EQ(4u, d.count("cascade.destroy")) << "one object per call, destroyed";
}

TEST(MatrixCascade, TreeLevelsAndPaths)
{
    CascadeDevice d;
    std::vector<tagQX_CASCADE_DEVICE_INFO> nodes(4);
    for (auto& node : nodes) node.dwSize = sizeof node;
    // The 2 is the depth asked for; the last check of this test finds it again as params.level in
    // the request.
    tagQX_IN_GET_MATRIX_TREE in{sizeof in, nullptr, 2};
    tagQX_OUT_GET_MATRIX_TREE out{sizeof out, nodes.data(), 4, 0};
    ASSERT_EQ(0, d.matrix.GetMatrixTree(d.login(), &in, &out, kWait));
    ASSERT_EQ(4, out.nRetCount);
    // Nodes are written parent first, with a whole subtree before the next sibling: a, b, c, then
    // d. A path is the parent's path plus a dot and the serial number, so c gives .a.b.c at level
    // 2, and d drops back to level 1.
    const char* const paths[] = {".a", ".a.b", ".a.b.c", ".a.d"};
    const int levels[] = {0, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(paths[i], nodes[i].szPath);
        EXPECT_EQ(levels[i], nodes[i].nLevel);
    }
    EXPECT_EQ(2, d.script.sentOf("cascade.getTree").back().first["params"]["level"].asInt());
}

TEST(MatrixCascade, RefusalsLeaveTheOutputAlone)
{
    CascadeDevice d;
    tagQX_REMOTE_DEVICE device{};
    device.dwSize = sizeof device;
    tagQX_IN_MATIRX_SEARCH in{};
    in.dwSize = sizeof in;
    // The 7 is a marker in the returned count. A refused call must not write there, so noRoom has
    // to hold 7 still after two refusals.
    tagQX_OUT_MATRIX_SEARCH noArray{sizeof noArray, nullptr, 3, 7};
    tagQX_OUT_MATRIX_SEARCH noRoom{sizeof noRoom, &device, 0, 7};
    EXPECT_EQ(kBadParam, d.matrix.SearchCascaseDevices(d.login(), &in, &noArray, kWait));
    EXPECT_EQ(kBadParam, d.matrix.SearchCascaseDevices(d.login(), &in, &noRoom, kWait));
    EXPECT_EQ(kBadParam, d.matrix.SearchCascaseDevices(d.login(), nullptr, &noRoom, kWait));
    EXPECT_EQ(7, noRoom.nRetCount);
    // The arguments are checked before the factory is asked, so a refused call leaves no object on
    // the device to destroy.
    EXPECT_TRUE(d.script.sentOf("cascade.factory.instance").empty());
}

TEST(MatrixCascade, UnlistedMethodIsRefused)
{
    Device d;
    d.script.start();
    // The output has a sized record and room for one, so the refusal comes from the missing method
    // and not from the arguments.
    tagQX_CASCADE_DEVICE_INFO node{};
    node.dwSize = sizeof node;
    tagQX_IN_GET_MATRIX_TREE in{sizeof in, nullptr, 0};
    tagQX_OUT_GET_MATRIX_TREE out{sizeof out, &node, 1, 0};
    EXPECT_EQ(kNotSupported, d.matrix.GetMatrixTree(d.login(), &in, &out, kWait));
}
