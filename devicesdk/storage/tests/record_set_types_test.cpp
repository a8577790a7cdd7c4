// Record-set names by type, the finder's two departures from the updater's,
// and the operations each type takes part in.
#include <gtest/gtest.h>

#include "storage/RecordKinds.h"
#include "storage/RecordSetTypes.h"
#include "storage/ReqRecordUpdater.h"

using recordset::Operation;
using recordset::Use;

TEST(RecordSetTypes, UpdaterAndFinderNames)
{
    const struct {
        int type;
        const char* updater;
        const char* finder;
    } cases[] = {
        {0, "", ""},
        {1, "TrafficRedList", "TrafficRedList"},
        {3, "BurnInfoRecord", "BurnInfoRecord"},
        {5, "AccessControlCustomPassword", "AccessControlCustomPassword"},
        {6, "", ""},
        {10, "RegistarUserState", "RegistarUserState"},
        {17, "GPSLocation", ""},
        {19, "", "SensorRecord"},
        {21, "TrafficEleTagInfo", "TrafficEleTagInfo"},
        {22, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.updater, CReqRecordUpdaterInstance::GetRecordNameByType(static_cast<_EM_NET_RECORD_TYPE>(c.type)))
            << c.type;
        EXPECT_EQ(c.finder, recordset::FinderNameByType(c.type)) << c.type;
    }
}

TEST(RecordSetTypes, WhichOperationCarriesWhat)
{
    const struct {
        int type;
        Use startFind, doFind, insertUpdate, get, import;
    } cases[] = {
        {1, Use::Yes, Use::Yes, Use::Yes, Use::Yes, Use::Empty},
        {3, Use::Yes, Use::Yes, Use::Yes, Use::ParseOnly, Use::Empty},
        {12, Use::Empty, Use::Yes, Use::Empty, Use::Empty, Use::Empty},
        {17, Use::No, Use::Skipped, Use::Empty, Use::Empty, Use::Yes},
        {19, Use::Yes, Use::Yes, Use::Empty, Use::Empty, Use::Empty},
        {20, Use::No, Use::Skipped, Use::Yes, Use::Yes, Use::Empty},
        {21, Use::Yes, Use::Yes, Use::Yes, Use::Yes, Use::Empty},
        {6, Use::No, Use::Skipped, Use::Empty, Use::Empty, Use::Empty},
        {-5, Use::No, Use::Skipped, Use::Empty, Use::Empty, Use::Empty},
        {1000, Use::No, Use::Skipped, Use::Empty, Use::Empty, Use::Empty},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.startFind, recordset::UseOf(Operation::StartFind, c.type)) << c.type;
        EXPECT_EQ(c.doFind, recordset::UseOf(Operation::DoFind, c.type)) << c.type;
        EXPECT_EQ(c.insertUpdate, recordset::UseOf(Operation::InsertUpdate, c.type)) << c.type;
        EXPECT_EQ(c.get, recordset::UseOf(Operation::Get, c.type)) << c.type;
        EXPECT_EQ(c.import, recordset::UseOf(Operation::Import, c.type)) << c.type;
    }
}

TEST(RecordSetTypes, TheFinderReadsExactlyTheTypesItDoesNotSkip)
{
    for (int type = -1; type <= 23; ++type)
        EXPECT_EQ(recordset::UseOf(Operation::DoFind, type) == Use::Skipped, recordset::RecordKindOf(type) == nullptr)
            << type;
}
