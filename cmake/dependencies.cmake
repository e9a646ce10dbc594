find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Boost REQUIRED COMPONENTS filesystem system)
find_package(PkgConfig REQUIRED)
pkg_check_modules(jsoncpp REQUIRED IMPORTED_TARGET jsoncpp)              # PkgConfig::jsoncpp
pkg_check_modules(polyclipping REQUIRED IMPORTED_TARGET polyclipping)    # PkgConfig::polyclipping

if(VESTA_WITH_QT)
    find_package(Qt5 5.15 REQUIRED COMPONENTS
        Core Network WebSockets Widgets Quick Svg 3DCore 3DRender LinguistTools Test)
endif()
if(VESTA_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
