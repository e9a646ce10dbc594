#include <gtest/gtest.h>

#include <QApplication>

#include "host/kernel/app_main.h"
#include "tests/app/virtual_screen.h"
#include "tests/kit/qt/fresh_user.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const kit::FreshUser user;
    kit::startVirtualScreen();
    const auto application = zvkernel::createApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
