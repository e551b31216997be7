# The API reference, made by Doxygen from the public headers: `cmake --build <build> --target docs` writes
# <build>/docs/html/index.html. The target exists only where Doxygen is found.
#
# A class without a comment of its own is left out of the reference, so the target ends by naming every such
# class. The full list of warnings, members included, is in <build>/docs/warnings.log.

find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    return()
endif()

set(docsDir ${PROJECT_BINARY_DIR}/docs)

set(DOXYGEN_PROJECT_NAME ${PROJECT_NAME})
set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
set(DOXYGEN_PROJECT_BRIEF ${PROJECT_DESCRIPTION})
set(DOXYGEN_OUTPUT_DIRECTORY ${docsDir})
set(DOXYGEN_FILE_PATTERNS *.h)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/include)
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR}/include)
set(DOXYGEN_FULL_PATH_NAMES YES)
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_EXCLUDE_SYMBOLS vorel::detail detail)
set(DOXYGEN_HIDE_FRIEND_COMPOUNDS YES)
set(DOXYGEN_SORT_MEMBER_DOCS NO)
set(DOXYGEN_ENABLE_PREPROCESSING YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED HALVEX_EXPORT= "Q_DECLARE_METATYPE(x)=" "Q_DISABLE_COPY(x)=" "Q_ENUM(x)=" "Q_FLAG(x)=")
set(DOXYGEN_QUIET YES)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_LOGFILE ${docsDir}/warnings.log)
set(DOXYGEN_GENERATE_TREEVIEW YES)

doxygen_add_docs(docs ${PROJECT_SOURCE_DIR}/include/vorel
    COMMENT "Writing the API reference into ${docsDir}/html")
add_custom_command(TARGET docs POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DLOG=${DOXYGEN_WARN_LOGFILE} -P ${CMAKE_CURRENT_LIST_DIR}/DocsReport.cmake
    VERBATIM)
