// Control records whose dwSize claims more than the caller's record holds
// (a size member never set is the commonest slip): the call copies, and
// gives back, only what its type can read. Each record ends where a page
// the call may not touch starts; a read or write past what the type reads
// faults there.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"

namespace {

// `size` bytes ending where a page with `beyond` protection starts.
class PageEndRecord {
public:
    PageEndRecord(size_t size, int beyond) : m_page(static_cast<size_t>(sysconf(_SC_PAGESIZE)))
    {
        m_span = (size + m_page - 1) / m_page * m_page + m_page;
        m_base = static_cast<unsigned char*>(
            mmap(nullptr, m_span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (m_base == MAP_FAILED) m_base = nullptr;
        if (m_base) mprotect(m_base + m_span - m_page, m_page, beyond);
        m_record = m_base ? m_base + m_span - m_page - size : nullptr;
    }
    ~PageEndRecord()
    {
        if (m_base) munmap(m_base, m_span);
    }
    unsigned char* get() const { return m_record; }

private:
    size_t m_page;
    size_t m_span = 0;
    unsigned char* m_base = nullptr;
    unsigned char* m_record = nullptr;
};

void claim(unsigned char* record, uint32_t size) { memcpy(record, &size, sizeof size); }

} // namespace

// The device's refusal is written into the record's output part; the page
// after the record is readable but not writable, and the claim reaches into
// it.
TEST(ClaimedRecordSize, ArmingRecordClaimingMoreIsFilledWithinItsOwnBytes)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"alarm.setArmMode", "alarm.factory.instance", "alarm.destroy"});
    script.answerJson("alarm.factory.instance", R"({"result":71})");
    script.answerJson("alarm.setArmMode", R"({"result":true,"params":{"detail":{"AlarmSource":[3,5],"AlarmLink":[]}}})");
    script.answerJson("alarm.destroy", R"({"result":true})");
    script.start();
    tagCTRL_ARM_DISARM_PARAM_EX ex{};
    ex.dwSize = sizeof ex + 4096;
    ex.stuIn.dwSize = sizeof ex.stuIn;
    ex.stuIn.emState = 1;
    ex.stuIn.szDevPwd = "secret";
    ex.stuOut.dwSize = sizeof ex.stuOut;
    const PageEndRecord record(sizeof ex, PROT_READ);
    ASSERT_NE(nullptr, record.get());
    memcpy(record.get(), &ex, sizeof ex);
    EXPECT_FALSE(CLIENT_ControlDevice(login, QX_CTRL_ARM_DISARM_EX, record.get(), 3000));
    ASSERT_EQ(1u, script.sentOf("alarm.setArmMode").size());
    memcpy(&ex, record.get(), sizeof ex);
    EXPECT_EQ(sizeof ex + 4096, ex.dwSize);
    ASSERT_EQ(2, ex.stuOut.nSourceCount);
    EXPECT_EQ(3, ex.stuOut.anSource[0]);
    EXPECT_EQ(5, ex.stuOut.anSource[1]);
    EXPECT_TRUE(CLIENT_Logout(login));
}

// A newer caller's cards, each four bytes longer than ours, reach past our
// record: all of them are read at the caller's stride, whether dwSize says
// exactly where the list ends or claims all that a size can.
TEST(ClaimedRecordSize, CardsAtTheCallersStrideAreReadWhateverTheClaim)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"ParkingControl.importICCard"});
    script.answerJson("ParkingControl.factory.instance", R"({"result":52})");
    script.answerJson("ParkingControl.importICCard", R"({"result":true})");
    script.answerJson("ParkingControl.destroy", R"({"result":true})");
    script.start();
    struct NewerCard {
        uint32_t dwSize;
        uint32_t dwCardNo;
        int emCardType;
        int nLater;
    };
    const size_t cardsAt = offsetof(tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM, stuCards);
    const size_t size = cardsAt + 50 * sizeof(NewerCard);
    ASSERT_GT(size, sizeof(tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM));
    const PageEndRecord record(size, PROT_NONE);
    ASSERT_NE(nullptr, record.get());
    const int count = 50;
    memcpy(record.get() + sizeof(uint32_t), &count, sizeof count);
    for (uint32_t i = 0; i < 50; ++i) {
        const NewerCard card{sizeof(NewerCard), 2000 + i, 3, -1};
        memcpy(record.get() + cardsAt + i * sizeof card, &card, sizeof card);
    }
    for (const uint32_t claimed : {static_cast<uint32_t>(size), 0xffffffffu}) {
        claim(record.get(), claimed);
        ASSERT_TRUE(CLIENT_ControlDevice(login, QX_CTRL_ECK_IC_CARD_IMPORT, record.get(), 3000))
            << claimed << apitest::hex(CLIENT_GetLastError());
        EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("ParkingControl.importICCard"),
                                        R"((.params.Info | length) == 50 and .params.Info[0].Num == 2000)"
                                        R"( and .params.Info[49] == {"Num":2049,"CardType":"Long"})"))
            << claimed << " " << script.lastSent("ParkingControl.importICCard");
    }
    EXPECT_TRUE(CLIENT_Logout(login));
}
