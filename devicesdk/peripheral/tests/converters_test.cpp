// The size-tolerant copies of records whose members lie after alignment
// gaps: a member is handed over only when both sizes reach its real end, so
// a size that reaches the packed sum of the widths but stops inside a
// pointer hands over none of it.
#include <gtest/gtest.h>

#include <cstddef>

#include "peripheral/AIOManagerRequests.h"
#include "peripheral/BusSubscription.h"
#include "peripheral/CANRequests.h"
#include "peripheral/ScadaPointSubscription.h"

namespace {

void onConverterBus(long, int, char*, uint32_t, long) {}
void onConverterCan(long, long, tagNET_CB_CANDATA*, long) {}
void onConverterPoints(long, long, tagNET_SCADA_NOTIFY_POINT_INFO_LIST*, uint32_t, long) {}

// Each size from 0 to the whole record: which members arrived.
template <class T, class Convert, class Check>
void overSizes(const T& full, Convert convert, Check check)
{
    for (uint32_t size = 0; size <= sizeof(T); ++size) {
        T from = full;
        from.dwSize = size;
        T to{};
        to.dwSize = sizeof to;
        convert(&from, &to);
        check(size, to);
    }
}

} // namespace

TEST(Converters, PointersArriveWholeOrNotAtAll)
{
    overSizes(tagNET_IN_BUS_ATTACH{0, &onConverterBus, 77}, CReqBusAttach::InterfaceParamConvert,
              [](uint32_t size, const tagNET_IN_BUS_ATTACH& to) {
                  EXPECT_EQ(size >= 16, to.cbBusState == &onConverterBus) << size;
                  EXPECT_EQ(size >= 24 ? 77 : 0, to.dwUser) << size;
              });
    overSizes(tagNET_IN_ATTACH_CAN{0, 3, &onConverterCan, 9}, CReqCANAttach::InterfaceParamConvert,
              [](uint32_t size, const tagNET_IN_ATTACH_CAN& to) {
                  EXPECT_EQ(size >= 8 ? 3 : 0, to.nChannelID) << size;
                  EXPECT_EQ(size >= 16, to.cbNotify == &onConverterCan) << size;
                  EXPECT_EQ(size >= 24 ? 9 : 0, to.dwUser) << size;
              });
    overSizes(tagNET_IN_SCADA_ATTACH_INFO{0, &onConverterPoints, 2, 5}, CReqSCADAPointInfoAttach::InterfaceParamConvert,
              [](uint32_t size, const tagNET_IN_SCADA_ATTACH_INFO& to) {
                  EXPECT_EQ(size >= 16, to.cbPointInfo == &onConverterPoints) << size;
                  EXPECT_EQ(size >= 20 ? 2 : 0, to.emPointType) << size;
                  EXPECT_EQ(size >= 32 ? 5 : 0, to.dwUser) << size;
              });
    static const char name[] = "f.apk";
    const tagNET_IN_UPLOAD_AIO_FILE upload{0, "/tmp/f", name, nullptr, 4096, 2};
    overSizes(upload, [](const tagNET_IN_UPLOAD_AIO_FILE* s, tagNET_IN_UPLOAD_AIO_FILE* d) { InterfaceParamConvert(s, d); },
              [](uint32_t size, const tagNET_IN_UPLOAD_AIO_FILE& to) {
                  EXPECT_EQ(size >= offsetof(tagNET_IN_UPLOAD_AIO_FILE, pszFileName) + 8, to.pszFileName == name) << size;
                  EXPECT_EQ(size >= offsetof(tagNET_IN_UPLOAD_AIO_FILE, emType) + 4 ? 2 : 0, to.emType) << size;
              });
}
