#include "app/Version.h"
#include <gtest/gtest.h>
#include <string>

TEST(Version, IsTheApplicationVersion)
{
    EXPECT_EQ(std::string(App_Version::Text), "3.0.3");
}
