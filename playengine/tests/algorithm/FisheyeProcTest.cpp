// The fisheye adapter: on the linked library, and against recording entries
// the test puts in its bindings.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlgorithmTestSupport.h"
#include "FisheyeHandle.h"
#include "algorithm/FisheyeProc.h"

namespace {

using qxplay::CFisheyeProc;
using qxplay::CVideoAlgorithmProc;
using qxplay::FISHEYE_STARTPARAM;

// The host's slot 4 on the linked library: the dewarped picture is the
// library's own dewarp of the same picture, and it follows electronic PTZ.
TEST(FisheyeAdapter, HostDewarpsThroughTheLinkedLibrary)
{
    using namespace fisheyescene;
    const int W = 1280, H = 960;
    Picture scene = RenderFisheye(W, H, 640, 480, 480, 1);
    CVideoAlgorithmProc host;
    // The last two values reach the creation record as the largest output size, 1280 x 1024, so
    // the 1280 x 720 view asked for below fits inside it.
    FISHEYE_STARTPARAM start = {W, H, 0, 0, nullptr, 0, 1280, 1024};
    ASSERT_EQ(host.Start(4, &start, nullptr), 0);
    OptionRecord options(FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1O_2R, 1280, 720);
    // Zero beforehand, so the 1280 checked after SetParams can only come from the adapter writing
    // the source size into the caller's own record.
    options.opt.picRatioW = options.opt.picRatioH = 0;  // filled in by the adapter
    ASSERT_EQ(host.SetParams(4, 0, &options.opt, nullptr), 0);
    EXPECT_EQ(options.opt.picRatioW, W);

    // The library alone, on the same options.
    OwnedHandle reference(Creation(W, H));
    OptionRecord same(FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1O_2R, 1280, 720);
    // No adapter stands before this handle, so the ratio is given by hand. It has to equal what
    // the adapter filled in, or the two dewarps would differ for a reason the test is not about.
    same.opt.picRatioW = W;
    same.opt.picRatioH = H;
    ASSERT_EQ(Fisheye_SetParam(reference.h, &same.opt), 0);
    // Sends the scene through the host and through the bare library and compares the luma. A
    // failed ASSERT leaves only this lambda, so the test body goes on to its next step.
    auto dewarpBoth = [&](const char* what) {
        SCOPED_TRACE(what);
        // Each side gets its own copy, so neither run can change the picture the other one reads.
        Picture a = scene, b = scene;
        FISHEYE_Img src = SourceOf(a);
        DEC_OUTPUT_PARAM in{}, out{};
        // A bytewise copy: it relies on the first sizeof src bytes of DEC_OUTPUT_PARAM being laid
        // out as a FISHEYE_Img.
        std::memcpy(&in, &src, sizeof src);
        in.nIsUseful = 1;
        // GetFreeBuffer takes the size and strides from the record and replaces its plane pointers
        // with the host's own storage, so out has to start as a full description of the picture.
        out = in;
        ASSERT_EQ(host.GetFreeBuffer(&out), 0);
        ASSERT_EQ(host.Process(4, &in, &out), 0);
        std::vector<uint8_t> expected(size_t(1280) * 720 * 3 / 2);
        FISHEYE_Img ref = SourceOf(b), dst{};
        // Only the buffer is named here; width, height and pitch are read back from dst after the
        // call.
        dst.plane[0] = expected.data();
        ASSERT_EQ(Fisheye_DeWarp(reference.h, &ref, &dst, nullptr), 0);
        ASSERT_EQ(out.nWidthY, dst.width[0]);
        ASSERT_EQ(out.nHeightY, dst.height[0]);
        // Row by row, because the two outputs may have different strides. Bytes beyond the width
        // are not compared, and neither is chroma.
        for (int row = 0; row < dst.height[0]; ++row)
            ASSERT_EQ(std::memcmp(out.pY + size_t(row) * out.nStrideY, dst.plane[0] + size_t(row) * dst.pitch[0],
                                  dst.width[0]), 0)
                << "row " << row;
    };
    dewarpBoth("options as set");
    FISHEYE_EPtzParam eptz{};
    eptz.cmd = FISHEYE_EPTZ_SET_VIEW;
    eptz.winId = 1;
    eptz.param1 = 3000, eptz.param2 = 5000, eptz.param3 = eptz.param4 = 7000;
    // The view is state of each handle, so the same command goes to both before they are compared
    // again.
    ASSERT_EQ(host.SetParams(4, 2, &eptz, nullptr), 0);
    ASSERT_EQ(Fisheye_EptzUpdate(reference.h, &eptz), 0);
    dewarpBoth("after a set view");
    eptz.cmd = 20;  // refused by the library
    EXPECT_EQ(host.SetParams(4, 2, &eptz, nullptr), -1);
    EXPECT_EQ(host.Stop(4), 0);

    // The handle-free transforms are bound.
    FishRectify_Info_tag info{4096, 4096, 4096, W, H, 1280, 720, 1, FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1O_2R,
                              4096, 2000, 7680, 7680};
    // Slot 4 is already stopped here, so these static calls have to work without a started
    // instance.
    FISHEYE_Point2D point{4096, 4096}, out{};
    EXPECT_EQ(CFisheyeProc::TrancForm_Coordinate(&info, &point, &out), 0);
    FISHEYE_Point2D curve[8];
    int count = 7;
    FISHEYE_Point2D to{8000, 8000};
    EXPECT_EQ(CFisheyeProc::TrancForm_Curve(&info, &point, &to, &count, curve), 0);
    EXPECT_EQ(CFisheyeProc::TrancForm_Curve(&info, &point, nullptr, &count, curve), -1);
}

// Recording entries: what the adapter handed over, what to answer.
struct Recorder {
    // Entry names in call order, each closed by a semicolon, so one string comparison checks which
    // calls came and in what order.
    std::string calls;
    FISHEYE_CreatParam lastCreate{};
    FISHEYE_OptParam lastOptions{};
    // A copy of the record itself, because lastOptions holds only a pointer to it and the caller
    // may free it before the test looks.
    FISHEYE_OutputFormat lastFormat{};
    // 0 is a finished dewarp, 1 means the picture is to be shown as decoded, and a negative value
    // is a failure.
    int dewarpAnswer = 0;
    int setAnswer = 0;
    // Only its address is used, as a handle that is not null.
    int handleToken = 0;
};
// The entries are plain functions with no context argument, so they find the recorder here. It is
// set only between SetUp and TearDown; an entry called outside that span would dereference null.
Recorder* g_rec = nullptr;

int RecGetMemSize(FISHEYE_CreatParam* p)
{
    g_rec->calls += "GetMemSize " + std::to_string(p->srcWidth) + "x" + std::to_string(p->srcHeight) + ";";
    p->memTabNum = 2;
    // Size and alignment come first: 1000 bytes on a 128-byte boundary, then 64 bytes on a 16-byte
    // one. A common allocator promises only 16, so the first block shows whether the adapter
    // aligns by itself.
    p->memTab[0] = {1000, 128, 3, 2, nullptr, {}};
    p->memTab[1] = {64, 16, 2, 2, nullptr, {}};
    return 0;
}

int RecCreate(void** handle, FISHEYE_CreatParam* p)
{
    g_rec->calls += "Create;";
    g_rec->lastCreate = *p;
    // Writes every byte that was asked for, so a null block crashes and one that is too short can
    // be caught by a sanitizer.
    for (int i = 0; i < p->memTabNum; ++i) std::memset(p->memTab[i].base, 0xEE, p->memTab[i].size);
    *handle = &g_rec->handleToken;
    return 0;
}

int RecDelete(void*)
{
    g_rec->calls += "Delete;";
    return 0;
}

int RecSet(void*, FISHEYE_OptParam* o)
{
    g_rec->calls += "Set;";
    // Recorded before the answer is given, so refused calls leave their values too.
    g_rec->lastOptions = *o;
    g_rec->lastFormat = *o->outputFormat;  // reads the record the adapter names
    return g_rec->setAnswer;
}

int RecGet(void*, FISHEYE_OptParam*)
{
    g_rec->calls += "Get;";
    return 1;
}

int RecDeWarp(void*, FISHEYE_Img* src, FISHEYE_Img* dst, FISHEYE_Img* dst2)
{
    g_rec->calls += "DeWarp;";
    // The adapter has to pass no second output and a source with its width filled in; otherwise
    // this failure reaches the test as a failed Process.
    if (dst2 != nullptr || src->width[0] <= 0) return -2;
    // Written only on success, and different from the 64 of the test picture, so the test can tell
    // that the size came back from here.
    if (g_rec->dewarpAnswer == 0) dst->width[0] = 1280;
    return g_rec->dewarpAnswer;
}

int RecEptz(void*, FISHEYE_EPtzParam*)
{
    g_rec->calls += "Eptz;";
    // Differs from -1, which shows that the adapter turns library errors into its own answer
    // instead of passing them on.
    return -7;
}

// The bindings are static members shared by the whole process, so the fixture swaps them for one
// test and puts them back for the tests that use the linked library.
class FisheyeAdapterRecorded : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the save and the swap: entries bound later would overwrite the
        // recording ones.
        CFisheyeProc::LoadLibrary();
        // Filled by position, so the order has to follow the members of saved. The set and get
        // entries take the same arguments, and swapping those two could compile unnoticed.
        saved = {CFisheyeProc::sfGetMemSize_, CFisheyeProc::sfCreateHandle_, CFisheyeProc::sfDeleteHandle_,
                 CFisheyeProc::sfDeWarp_,     CFisheyeProc::sfSetParams_,    CFisheyeProc::sfGetParams_,
                 CFisheyeProc::sfEptzUpdateMap_};
        CFisheyeProc::sfGetMemSize_ = RecGetMemSize;
        CFisheyeProc::sfCreateHandle_ = RecCreate;
        CFisheyeProc::sfDeleteHandle_ = RecDelete;
        CFisheyeProc::sfDeWarp_ = RecDeWarp;
        CFisheyeProc::sfSetParams_ = RecSet;
        CFisheyeProc::sfGetParams_ = RecGet;
        CFisheyeProc::sfEptzUpdateMap_ = RecEptz;
        g_rec = &rec;
    }
    void TearDown() override
    {
        CFisheyeProc::sfGetMemSize_ = saved.getMemSize;
        CFisheyeProc::sfCreateHandle_ = saved.create;
        CFisheyeProc::sfDeleteHandle_ = saved.remove;
        CFisheyeProc::sfDeWarp_ = saved.dewarp;
        CFisheyeProc::sfSetParams_ = saved.set;
        CFisheyeProc::sfGetParams_ = saved.get;
        CFisheyeProc::sfEptzUpdateMap_ = saved.eptz;
        g_rec = nullptr;
    }
    struct {
        decltype(CFisheyeProc::sfGetMemSize_) getMemSize;
        decltype(CFisheyeProc::sfCreateHandle_) create;
        decltype(CFisheyeProc::sfDeleteHandle_) remove;
        decltype(CFisheyeProc::sfDeWarp_) dewarp;
        decltype(CFisheyeProc::sfSetParams_) set;
        decltype(CFisheyeProc::sfGetParams_) get;
        decltype(CFisheyeProc::sfEptzUpdateMap_) eptz;
    } saved{};
    Recorder rec;
};

TEST_F(FisheyeAdapterRecorded, StartFillsTheCreationRecordAndAlignsTheMemory)
{
    CFisheyeProc fisheye;
    int32_t channels[3] = {7, 8, 9};
    MHFPTZ_INITPARAM ptz = {1, 2, channels, 3};
    // The size is left at 0 x 0, for which the adapter takes 352 x 288. The remaining numbers all
    // differ, so a value put in the wrong field shows.
    FISHEYE_STARTPARAM start = {0, 0, 1, 2, &ptz, 3, 1280, 1024};
    ASSERT_EQ(fisheye.Start(&start, nullptr), 0);
    EXPECT_EQ(fisheye.IsStart(), 1);
    const FISHEYE_CreatParam& c = rec.lastCreate;
    EXPECT_EQ(c.platform, 2);
    EXPECT_EQ(c.yuvFormat, 1);
    EXPECT_EQ(c.srcWidth, 352);
    EXPECT_EQ(c.srcHeight, 288);
    EXPECT_EQ(c.maxOutWidth, 1280);
    EXPECT_EQ(c.maxOutHeight, 1024);
    EXPECT_EQ(c.startType, 1);
    EXPECT_EQ(c.funcType, 2u);
    // The pointer is handed on as it is, so the caller's record has to be alive during creation.
    EXPECT_EQ(c.ptzChannelParam, &ptz);
    EXPECT_EQ(c.ptzChannelNum, 3);
    EXPECT_EQ(c.threadNum, 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c.memTab[0].base) % 128, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c.memTab[1].base) % 16, 0u);

    // A second start keeps the first handle.
    EXPECT_EQ(fisheye.Start(&start, nullptr), 0);
    EXPECT_EQ(rec.calls, "GetMemSize 352x288;Create;");
    // Command 3 answers 0 even with null arguments, while commands 0 and 2 refuse null.
    EXPECT_EQ(fisheye.SetParams(3, nullptr, nullptr), 0);
    EXPECT_EQ(fisheye.Stop(), 0);
    EXPECT_EQ(fisheye.IsStart(), 0);
    EXPECT_EQ(fisheye.Stop(), -1);
}

TEST_F(FisheyeAdapterRecorded, OptionsGetTheSizeAndAreReappliedFromOwnCopiesAfterASizeChange)
{
    CVideoAlgorithmProc host;
    FISHEYE_STARTPARAM start = {1280, 960, 0, 0, nullptr, 0, 1280, 1024};
    ASSERT_EQ(host.Start(4, &start, nullptr), 0);
    {
        // On the heap and freed at the end of the block, so a later Set that still followed the
        // caller's pointer would read freed memory.
        auto format = std::make_unique<FISHEYE_OutputFormat>();
        format->size = {1280, 1024};
        FISHEYE_OptParam options{};
        options.calibrateMode = FISHEYE_CALIB_1P;
        options.mountMode = FISHEYE_MOUNT_CEIL;
        options.outputFormat = format.get();
        ASSERT_EQ(host.SetParams(4, 0, &options, nullptr), 0);
        EXPECT_EQ(options.picRatioW, 1280);
        EXPECT_EQ(options.picRatioH, 960);
        // The direct call passes the caller's own pointer; only the replay after a size change
        // uses the stored copy.
        EXPECT_EQ(rec.lastOptions.outputFormat, format.get());
    }  // the caller's output format is gone
    rec.calls.clear();
    EXPECT_EQ(host.Reset(1920, 1080, 1920), 0);
    // The old handle goes before memory for the new size is asked for, and the stored options are
    // set last, on the new handle.
    EXPECT_EQ(rec.calls, "Delete;GetMemSize 1920x1080;Create;Set;");
    EXPECT_EQ(rec.lastOptions.picRatioW, 1280);  // the old size, kept
    EXPECT_EQ(rec.lastOptions.calibrateMode, FISHEYE_CALIB_1P);
    EXPECT_EQ(rec.lastFormat.size.width, 1280);
    EXPECT_EQ(rec.lastFormat.size.height, 1024);
    EXPECT_EQ(host.Reset(1920, 1080, 2048), 0);  // same size: nothing
    EXPECT_EQ(rec.calls, "Delete;GetMemSize 1920x1080;Create;Set;");

    // Library answers: 1 shown undewarped, others refused.
    FISHEYE_OutputFormat format{};
    FISHEYE_OptParam options{};
    options.outputFormat = &format;
    rec.setAnswer = 1;
    EXPECT_EQ(host.SetParams(4, 0, &options, nullptr), 0);
    rec.setAnswer = -4;
    EXPECT_EQ(host.SetParams(4, 0, &options, nullptr), -1);
    EXPECT_EQ(host.SetParams(4, 0, nullptr, nullptr), -1);
    EXPECT_EQ(host.SetParams(4, 1, &options, nullptr), 0);
    EXPECT_EQ(host.SetParams(4, 2, nullptr, nullptr), -1);
    // RecEptz never reads its arguments, so the options record serves here as just a pointer that
    // is not null.
    EXPECT_EQ(host.SetParams(4, 2, &options, nullptr), -1);  // the library's -7
    EXPECT_EQ(host.Stop(4), 0);
}

TEST_F(FisheyeAdapterRecorded, DewarpOffShowsTheDecodedPicture)
{
    CFisheyeProc fisheye;
    algotest::Picture in(64, 48, 64), buffer(64, 48, 64);
    DEC_OUTPUT_PARAM out = buffer.pic;
    EXPECT_EQ(fisheye.Process(&in.pic, &out), -1);  // not started
    FISHEYE_STARTPARAM start = {64, 48, 0, 0, nullptr, 0, 1280, 1024};
    ASSERT_EQ(fisheye.Start(&start, nullptr), 0);
    rec.dewarpAnswer = 1;
    EXPECT_EQ(fisheye.Process(&in.pic, &out), 0);
    // Nothing is copied: the output planes now point into the input, so they are valid only as
    // long as it is.
    EXPECT_EQ(out.pY, in.pic.pY);
    // The previous call redirected the planes, so the output gets its own buffer back first.
    out = buffer.pic;
    rec.dewarpAnswer = 0;
    EXPECT_EQ(fisheye.Process(&in.pic, &out), 0);
    EXPECT_EQ(out.nWidthY, 1280);
    rec.dewarpAnswer = -4;
    EXPECT_EQ(fisheye.Process(&in.pic, &out), -1);
    fisheye.Stop();
}

}  // namespace
