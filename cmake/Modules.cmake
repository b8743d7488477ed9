# The libraries of the program, one per source folder, and the rule that keeps their
# dependencies running one way.
#
# A library reaches headers only through include roots: its own,
# ${CMAKE_BINARY_DIR}/include/<library>/<folder> (a link to the source folder), and the roots
# of the libraries it links. `#include "settings/clsSetup.h"` therefore compiles in settings and
# in the libraries that link orvanta_settings, and fails with "No such file" anywhere below.

# Gives `target` the include root of the source folder it lives in, named after that folder.
function(orvanta_include_root target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Qt's headers are most of what a Qt source file compiles: every target that links Qt reuses one
# precompiled header of them, built once by a target of its own (one with Qt Widgets, one for
# the targets that link only Qt Gui). It takes about a third off building the program.
#   orvanta_precompiled_headers(target GUI|WIDGETS)
function(orvanta_precompiled_headers target kind)
  string(TOLOWER ${kind} name)
  set(pch orvanta_${name}_pch)
  if(NOT TARGET ${pch})
    set(headers <QtCore/QObject> <QtCore/QString> <QtGui/QImage> <QtGui/QPainter> <functional>
                <memory> <string> <vector>)
    set(link Qt6::Gui)
    if(kind STREQUAL WIDGETS)
      list(APPEND headers <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton>)
      set(link Qt6::Widgets)
    endif()
    set(source ${CMAKE_BINARY_DIR}/${pch}.cpp)
    file(WRITE ${source} "// Only here to build the precompiled header.\n")
    add_library(${pch} OBJECT ${source})
    target_link_libraries(${pch} PRIVATE ${link})
    orvanta_warnings(${pch})
    target_precompile_headers(${pch} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# orvanta_library(name SOURCES ... [LINK ...]): a static library of the current folder that
# links the libraries below it given in LINK. With ORVANTA_UNITY_BUILD (the default) its
# sources are compiled in batches of up to 16: most of a small file's compile time is reading
# the same standard and Qt headers, and the program folder's build takes 36% less CPU time so.
# Without it (the presets for development) each file is compiled alone, which shows an include
# a file lacks, rebuilds only the file changed, and gives every file its own entry in
# compile_commands.json. Tests are always compiled one file at a time.
function(orvanta_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  add_library(${name} STATIC ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ORVANTA_UNITY_BUILD}
                                           UNITY_BUILD_BATCH_SIZE 16)
  orvanta_include_root(${name})
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  orvanta_warnings(${name})
  if("Qt6::Widgets" IN_LIST arg_LINK)
    orvanta_precompiled_headers(${name} WIDGETS)
  elseif("Qt6::Gui" IN_LIST arg_LINK)
    orvanta_precompiled_headers(${name} GUI)
  endif()
endfunction()

# Tests given THREADS start threads of their own: they carry the label "threads", and the
# target thread_tests builds them, which the ThreadSanitizer preset builds and runs.

# orvanta_tests(name [THREADS] SOURCES ... LINK ...): the GoogleTest executable of one folder. It
# links the folder's library (which brings those below it) and nothing above.
function(orvanta_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "THREADS" "" "SOURCES;LINK")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gtest_main GTest::gmock)
  orvanta_warnings(${name})
  set(labels)
  if(arg_THREADS)
    set(labels threads)
    add_dependencies(thread_tests ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${labels}")
  add_dependencies(core_tests ${name})
endfunction()

# orvanta_qt_tests(name SOURCES ... LINK ...): a QtTest executable of one folder, run without a
# display.
function(orvanta_qt_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LINK} Qt6::Test)
  orvanta_warnings(${name})
  orvanta_precompiled_headers(${name} WIDGETS)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endfunction()
