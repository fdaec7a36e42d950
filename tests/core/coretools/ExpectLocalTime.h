// Compares a date-time record with the C library's own local breakdown of a time.
#pragma once

#include <DateTime.h>

#include <gtest/gtest.h>

#include <ctime>

inline void ExpectLocalTime(const DateTime& t, std::time_t moment) {
    const std::tm* local = std::localtime(&moment);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(t.dwYear, static_cast<std::uint32_t>(local->tm_year + 1900));
    EXPECT_EQ(t.dwMonth, static_cast<std::uint32_t>(local->tm_mon + 1));
    EXPECT_EQ(t.dwDay, static_cast<std::uint32_t>(local->tm_mday));
    EXPECT_EQ(t.dwHour, static_cast<std::uint32_t>(local->tm_hour));
    EXPECT_EQ(t.dwMinute, static_cast<std::uint32_t>(local->tm_min));
    EXPECT_EQ(t.dwSecond, static_cast<std::uint32_t>(local->tm_sec));
}
