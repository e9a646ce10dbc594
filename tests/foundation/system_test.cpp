#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "foundation/system/system_memory.h"
#include "foundation/system/uuid_generator.h"
#include "foundation/system/vexa_time.h"

namespace {

using qel::SystemMemory;

TEST(VexaTime, PrintsLocalTimeAndSubtracts) {
    setenv("TZ", "EAST-2", /*replace=*/1);
    tzset();
    VexaTime time, later;
    time.stamp = 1'709'802'302'007'123'000;
    EXPECT_EQ(time.toString(false), "2024-03-07 11:05:02");
    EXPECT_EQ(time.toString(true), "2024-03-07 11:05:02.  7:7123");
    EXPECT_EQ(time.toStringForFilename(), "2024-03-07 11_05_02.007");

    later.stamp = time.stamp + 1'999'000;
    EXPECT_EQ(later.differTimerMs(time), 1);
    EXPECT_EQ(time.differTimerMs(later), INT_MAX);
    EXPECT_GT(VexaTime::currentTime().stamp, time.stamp);
}

TEST(VexaTime, StopwatchesStartAtZeroAndAreNotCopied) {
    VexaTime watch;
    EXPECT_EQ(VexaTime::intervalTime("", /*reset=*/true), 0);
    EXPECT_EQ(watch.intervalTimeNoStatic("", false), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(VexaTime(watch).intervalTimeNoStatic("", false), 0);
    EXPECT_GE(watch.intervalTimeNoStatic("", false), 2);
    EXPECT_GE(VexaTime::intervalTime("", /*reset=*/false), 2);
}

TEST(SystemMemory, KnowsTheMachineAndThisProcess) {
    EXPECT_EQ(SystemMemory::GetSystemPhysicalMemoryMB(), uint64_t(sysconf(_SC_PHYS_PAGES) * getpagesize()) >> 20);
    EXPECT_GT(SystemMemory::GetSystemRemainingMemoryMB(), 0u);
    EXPECT_LT(SystemMemory::GetSystemRemainingMemoryMB(), SystemMemory::GetSystemPhysicalMemoryMB());

    EXPECT_THAT(SystemMemory::GetProcessIdByName("foundation_tests"),
                testing::Contains(SystemMemory::GetCurrentProcessId()));
    EXPECT_THAT(SystemMemory::GetProcessIdByName("foundation_test"), testing::IsEmpty());
}

TEST(Uuid, IsRandomVersionFour) {
    EXPECT_THAT(UUIDGenerator::Generate(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(UUIDGenerator::Generate(), UUIDGenerator::Generate());
}

}  // namespace
