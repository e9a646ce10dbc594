#include <gtest/gtest.h>

#include <QApplication>

#include "host/kernel/app_main.h"
#include "tests/kit/qt/fresh_user.h"
#include "tests/kit/qt/log_capture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const kit::FreshUser user;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = zvkernel::createApplication(argc, argv);
    const kit::LogCapture quiet;
    return RUN_ALL_TESTS();
}
