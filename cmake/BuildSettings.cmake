# Compiler settings for every target of this project. None of them reaches a host.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)

# Only what nearly every source needs: all of QtWidgets takes longer to load than it saves.
set(HALVEX_PRECOMPILED_HEADERS
    <QAbstractItemModel> <QApplication> <QBoxLayout> <QDateTime> <QDebug> <QLabel> <QMouseEvent> <QPainter>
    <QPointer> <QPushButton> <QStyleOption> <QTimer> <functional> <memory>)

# A change inside the library must not relink every test.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

if(MSVC)
    add_compile_options(/W4 /utf-8 $<$<BOOL:${HALVEX_WARNINGS_AS_ERRORS}>:/WX>)
else()
    add_compile_options(-Wall -Wextra $<$<BOOL:${HALVEX_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

if(HALVEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(HALVEX_CCACHE ccache)
if(HALVEX_CCACHE AND PROJECT_IS_TOP_LEVEL AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without this sloppiness ccache refuses everything that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=1 ${HALVEX_CCACHE})
endif()
