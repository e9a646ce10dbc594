# Qt resource trees made from whole folders, so that a new QML file or icon needs no entry anywhere.

# Appends to the variable `entries` one line for each file below `folder`, as it is to appear below `prefix`.
function(vesta_resource_folder entries prefix folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    foreach(file IN LISTS files)
        vesta_resource_file(${entries} ${prefix}${file} ${folder}/${file})
    endforeach()
    set(${entries} ${${entries}} PARENT_SCOPE)
endfunction()

macro(vesta_resource_file entries alias file)
    list(APPEND ${entries} "<file alias=\"${alias}\">${file}</file>")
endmacro()

# Compiles the entries into `target` as the tree `name`.
function(vesta_resource_tree target name)
    list(JOIN ARGN "\n" lines)
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
    file(CONFIGURE OUTPUT ${listing} CONTENT "<RCC><qresource>\n${lines}\n</qresource></RCC>\n" @ONLY)

    list(TRANSFORM ARGN REPLACE "^<[^>]*>(.*)</file>$" "\\1" OUTPUT_VARIABLE files)
    add_custom_command(OUTPUT ${source} DEPENDS ${listing} ${files} VERBATIM
        COMMAND Qt5::rcc --name ${name} --format-version 3 --compress-algo zlib --output ${source} ${listing})
    set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${source})
endfunction()
