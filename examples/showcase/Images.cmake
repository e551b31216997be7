# The showcase's images are drawn as SVG in images/ and turned into bitmaps here, at build time.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(showcase_render svg png zoom)
    cmake_path(GET png PARENT_PATH folder)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${png} ${CMAKE_CURRENT_SOURCE_DIR}/images/${svg}
        DEPENDS images/${svg}
        COMMENT "Drawing ${svg}"
        VERBATIM)
endfunction()

function(showcase_resource file resourcePath)
    set_property(DIRECTORY APPEND PROPERTY resourceFiles ${file})
    set_property(DIRECTORY APPEND_STRING PROPERTY resourceXml "<file alias=\"${resourcePath}\">${file}</file>\n")
endfunction()

# Embeds images/<svg> as the resource ":/<resourcePath>". A third argument enlarges it.
function(showcase_image svg resourcePath)
    set(zoom 1)
    if(ARGC GREATER 2)
        set(zoom ${ARGV2})
    endif()
    set(png ${CMAKE_CURRENT_BINARY_DIR}/bitmaps/${resourcePath})
    showcase_render(${svg} ${png} ${zoom})
    showcase_resource(${png} ${resourcePath})
endfunction()

# Puts images/<svg> beside the program, as the bitmap <path>.
function(showcase_image_file svg path)
    showcase_render(${svg} ${CMAKE_CURRENT_BINARY_DIR}/${path} 1)
    target_sources(halvex-showcase PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${path})
endfunction()

# Embeds the style sheets as ":/theme/<name>.qss", each image as ":/images/<name>.png" with a twin for
# high-density screens, and whatever the calls above have added.
function(showcase_embed_theme)
    file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} theme/*.qss)
    foreach(sheet IN LISTS sheets)
        showcase_resource(${CMAKE_CURRENT_SOURCE_DIR}/${sheet} ${sheet})
    endforeach()

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/images images/*.svg)
    foreach(svg IN LISTS drawings)
        string(REGEX REPLACE "\\.svg$" "" name ${svg})
        showcase_image(${svg} images/${name}.png)
        showcase_image(${svg} images/${name}@2x.png 2)
    endforeach()

    get_property(files DIRECTORY PROPERTY resourceFiles)
    get_property(xml DIRECTORY PROPERTY resourceXml)
    file(CONFIGURE OUTPUT showcase.qrc CONTENT "<RCC><qresource>\n@xml@</qresource></RCC>\n" @ONLY)
    add_custom_command(
        OUTPUT resources.cpp
        COMMAND Qt5::rcc --name showcase --output resources.cpp showcase.qrc
        DEPENDS ${files} ${CMAKE_CURRENT_BINARY_DIR}/showcase.qrc
        VERBATIM)
    target_sources(halvex-showcase PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources.cpp)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/resources.cpp PROPERTIES
        SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()
