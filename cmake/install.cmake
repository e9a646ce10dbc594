# The installed tree has the layout of the build folder, since the programs find their libraries, plug-ins and
# resources from their own folder, wherever the tree is put:
#   bin/ lib/ PlugIns/ Resources/resources/ include/VestaBox/ lib/cmake/VestaBox/ share/
# The component "application" is what a user runs; "sdk" is what a program built on the libraries needs.
set(VESTA_INSTALL_PROGRAMS bin)
set(VESTA_INSTALL_LIBRARIES lib)
set(VESTA_INSTALL_PLUGINS PlugIns)
set(VESTA_INSTALL_RESOURCES Resources/resources)
set(VESTA_INSTALL_HEADERS include/VestaBox)
set(VESTA_INSTALL_PACKAGE lib/cmake/VestaBox)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")  # the same from bin/, lib/ and PlugIns/

# The libraries that programs outside the tree may link, each followed by its name there (VestaBox::sdk).
set(VESTA_SDK_LIBRARIES QelDriver driver QelModel model LumoraSDK sdk strutapi support HostHollowing hollowing)

# Installs the shared libraries, the SDK's headers and the CMake package. Called once every folder is known.
function(vesta_install_libraries)
    get_property(deliverables GLOBAL PROPERTY VESTA_DELIVERABLES)
    set(pairs ${VESTA_SDK_LIBRARIES})
    while(pairs)
        list(POP_FRONT pairs library name)
        set_target_properties(${library} PROPERTIES EXPORT_NAME ${name})
        target_compile_features(${library} INTERFACE cxx_std_20)
        install(TARGETS ${library} EXPORT VestaBoxTargets
            LIBRARY DESTINATION ${VESTA_INSTALL_LIBRARIES} COMPONENT sdk
            INCLUDES DESTINATION ${VESTA_INSTALL_HEADERS})
        list(REMOVE_ITEM deliverables ${library})
    endwhile()
    foreach(library IN LISTS deliverables)
        get_target_property(plugin ${library} VESTA_PLUGIN)
        if(NOT plugin)
            install(TARGETS ${library} LIBRARY DESTINATION ${VESTA_INSTALL_LIBRARIES} COMPONENT application)
        endif()
    endforeach()

    install(CODE "set(VESTA_SOURCE \"${PROJECT_SOURCE_DIR}\")
        set(VESTA_HEADERS \"\${CMAKE_INSTALL_PREFIX}/${VESTA_INSTALL_HEADERS}\")" COMPONENT sdk)
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_headers.cmake COMPONENT sdk)

    include(CMakePackageConfigHelpers)
    set(staged ${PROJECT_BINARY_DIR}/package)
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VestaBoxConfig.cmake.in ${staged}/VestaBoxConfig.cmake
        INSTALL_DESTINATION ${VESTA_INSTALL_PACKAGE})
    write_basic_package_version_file(${staged}/VestaBoxConfigVersion.cmake COMPATIBILITY SameMajorVersion)
    install(FILES ${staged}/VestaBoxConfig.cmake ${staged}/VestaBoxConfigVersion.cmake
        DESTINATION ${VESTA_INSTALL_PACKAGE} COMPONENT sdk)
    install(EXPORT VestaBoxTargets NAMESPACE VestaBox:: DESTINATION ${VESTA_INSTALL_PACKAGE} COMPONENT sdk)
endfunction()
