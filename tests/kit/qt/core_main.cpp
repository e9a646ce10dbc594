#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/kit/qt/log_capture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    const kit::LogCapture quiet;
    return RUN_ALL_TESTS();
}
