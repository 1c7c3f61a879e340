#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets one QApplication, so widget tests can run offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZOR_BUILD_DIR"))
        qputenv("ZOR_BUILD_DIR", ZOR_BUILD_DIR_DEFAULT);
    if (qEnvironmentVariableIsEmpty("ZOR_SOURCE_DIR"))
        qputenv("ZOR_SOURCE_DIR", ZOR_SOURCE_DIR_DEFAULT);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
