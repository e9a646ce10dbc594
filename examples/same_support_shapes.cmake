# Writes the reference meshes of support elements anew and fails unless they equal the shipped ones byte for byte.
#   cmake -DGENERATOR=PROGRAM -DSHIPPED=FOLDER -DOUT=FOLDER -P same_support_shapes.cmake

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()

file(GLOB shipped RELATIVE ${SHIPPED} ${SHIPPED}/*.stl)
file(GLOB written RELATIVE ${OUT} ${OUT}/*.stl)
if(NOT shipped STREQUAL written)
    message(FATAL_ERROR "shipped ${shipped}, but written ${written}")
endif()
foreach(name IN LISTS shipped)
    file(SHA256 ${SHIPPED}/${name} expected)
    file(SHA256 ${OUT}/${name} actual)
    if(NOT expected STREQUAL actual)
        message(FATAL_ERROR "${name} differs from what the generator writes")
    endif()
endforeach()
