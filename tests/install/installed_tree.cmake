# Installs the build into a fresh prefix, then builds the slicing example against the installed package, and slices
# with it and with the installed example, so that both must find their libraries through the tree alone.
# cmake -DBUILD=<build folder> -DSOURCE=<source folder> -DWORK=<scratch folder> -DMODEL=<stl> -P installed_tree.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${failed}): ${command}")
    endif()
endfunction()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
foreach(file IN ITEMS bin/VestaBox lib/cmake/VestaBox/VestaBoxConfig.cmake include/VestaBox/sdk/slicer.h
        share/applications/vestabox.desktop share/icons/hicolor/256x256/apps/vestabox.png)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "the installed tree has no ${file}")
    endif()
endforeach()

set(launcher "")
find_program(CCACHE ccache)
if(CCACHE)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
run(${CMAKE_COMMAND} -S ${SOURCE}/tests/install/consumer -B ${WORK}/consumer -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${prefix} -DEXAMPLE=${SOURCE}/examples/slice.cpp ${launcher})
run(${CMAKE_COMMAND} --build ${WORK}/consumer)
foreach(program IN ITEMS ${WORK}/consumer/slice ${prefix}/bin/example_slice)
    run(${program} ${MODEL} ${WORK}/out.zvdlp --pixels 320x200 --platform 3.2x2x10)
    file(SIZE ${WORK}/out.zvdlp size)
    if(size LESS 1000)
        message(FATAL_ERROR "${program} wrote ${size} bytes")
    endif()
    file(REMOVE ${WORK}/out.zvdlp)
endforeach()
