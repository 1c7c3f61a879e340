/*
 * Pins the version text, so changing the version means changing this expectation.
 */
#include "app/Version.h"
#include <gtest/gtest.h>
#include <string>

TEST(Version, IsTheApplicationVersion)
{
    EXPECT_EQ(std::string(AppVersion::Text), "3.0.3");
}
