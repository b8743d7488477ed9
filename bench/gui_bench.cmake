# Figures of the main window, run by hand after a build:
#   orvanta_gui_bench        key event to finished repaint, offscreen (median, p99)
#   bench/gui_startup.sh     start-up time and resident memory of Orvanta on Xvfb
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

add_executable(orvanta_gui_bench gui_bench.cpp)
target_link_libraries(orvanta_gui_bench PRIVATE orvanta_window Qt6::Test)
target_compile_definitions(orvanta_gui_bench PRIVATE
  ORVANTA_WORDS1="${PROJECT_SOURCE_DIR}/src/words/data/Words1.txt")
orvanta_warnings(orvanta_gui_bench)

find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(orvanta_startup_bench gui_startup_bench.cpp)
target_link_libraries(orvanta_startup_bench PRIVATE PkgConfig::XCB)
target_compile_definitions(orvanta_startup_bench PRIVATE
  ORVANTA_PROGRAM="$<TARGET_FILE:Orvanta>")
add_dependencies(orvanta_startup_bench Orvanta)
orvanta_warnings(orvanta_startup_bench)
