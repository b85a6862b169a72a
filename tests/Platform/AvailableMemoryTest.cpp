// Reading the kernel's available memory out of /proc/meminfo's text.
#include <gtest/gtest.h>

#include "Platform/AvailableMemory.h"

TEST(AvailableMemory, ReadsMemAvailableInBytes)
{
    struct Case {
        const char *text;
        std::optional<qint64> bytes;
    };
    const Case cases[] = {
        {"MemTotal:       16315032 kB\nMemFree:         1022104 kB\nMemAvailable:    9876543 kB\nBuffers: 1 kB\n",
         qint64(9876543) * 1024},
        {"MemAvailable: 0 kB", 0},
        {"MemAvailable:\t12 kB\n", 12 * 1024},
        {"MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt}, // kernels before 3.14 lack it
        {"", std::nullopt},
        {"XMemAvailable: 5 kB\n", std::nullopt},
        {"MemAvailable: 5 MB\n", std::nullopt},
        {"MemAvailable: kB\n", std::nullopt},
        {"MemAvailable: -5 kB\n", std::nullopt},
        {"MemAvailable: 5x kB\n", std::nullopt},
        {"MemAvailable: 99999999999999999999 kB\n", std::nullopt}, // past what a count holds
        {"MemAvailable: 9007199254740989 kB\n", qint64(9007199254740989) * 1024},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AvailableMemory::fromMeminfo(c.text), c.bytes) << c.text;
}

TEST(AvailableMemory, TheMachineAnswersAndATestReaderStandsIn)
{
    const std::optional<qint64> real = AvailableMemory::bytes();
    ASSERT_TRUE(real.has_value());
    EXPECT_GT(*real, 0);
    AvailableMemory::setReader([] { return std::optional<qint64>(42); });
    EXPECT_EQ(AvailableMemory::bytes(), 42);
    AvailableMemory::setReader(nullptr);
    EXPECT_TRUE(AvailableMemory::bytes().has_value());
}
