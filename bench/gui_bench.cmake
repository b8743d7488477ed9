# Figures of the main window, run by hand after a build:
#   orvanta_gui_bench        key event to finished repaint, offscreen (median, p99)
#   bench/gui_startup.sh     start-up time and memory of Orvanta against a bare Qt window, on Xvfb
#   bench/gui_keys.sh        key to screen during a game against a bare Qt window, on Xvfb
#   bench/kana_key_cost.sh   a key in a word in kana input beside romaji, paired runs on Xvfb
#   picture_bench            reading the keyboard picture from PNG files written two ways
#   import_window_bench      中止 and Esc during an import, and the window's longest stall
#   records_window_bench     the records window opening with 100,000 games kept
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

add_executable(orvanta_gui_bench gui_bench.cpp)
target_link_libraries(orvanta_gui_bench PRIVATE orvanta_window Qt6::Test)
orvanta_words_file(1 words1)
target_compile_definitions(orvanta_gui_bench PRIVATE
  ORVANTA_WORDS1="${PROJECT_SOURCE_DIR}/src/words/data/${words1}")
orvanta_warnings(orvanta_gui_bench)

# The floor: a Qt window of the game's size with one Japanese label.
add_executable(orvanta_bare_window bare_window.cpp)
target_link_libraries(orvanta_bare_window PRIVATE Qt6::Widgets)
orvanta_warnings(orvanta_bare_window)
# The game's reading box alone, coloured key by key: what the box itself costs a key.
add_executable(orvanta_bare_text_edit bare_text_edit.cpp)
target_link_libraries(orvanta_bare_text_edit PRIVATE Qt6::Widgets)
orvanta_warnings(orvanta_bare_text_edit)

# Watches windows from outside through the X server: mapping, first frame, key to screen.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-xtest xcb-damage)
add_executable(window_probe window_probe.cpp)
target_link_libraries(window_probe PRIVATE PkgConfig::XCB)
orvanta_warnings(window_probe)
add_dependencies(window_probe Orvanta orvanta_bare_window orvanta_bare_text_edit)

# Reading the keyboard picture from PNG files written by the toolkit and by the drawing tool.
add_executable(picture_bench picture_bench.cpp)
target_link_libraries(picture_bench PRIVATE orvanta_picture_drawing orvanta_png_writer
                                            benchmark::benchmark)
orvanta_warnings(picture_bench)

# 中止 and Esc at a random moment of an import, run by the program built beside it.
add_executable(import_window_bench import_window_bench.cpp)
target_link_libraries(import_window_bench PRIVATE orvanta_import_window Qt6::Test)
target_compile_definitions(import_window_bench PRIVATE ORVANTA_EXE="$<TARGET_FILE:Orvanta>")
add_dependencies(import_window_bench Orvanta)
orvanta_warnings(import_window_bench)

# The records window opening with 100,000 games kept, its calendar included.
add_executable(records_window_bench records_window_bench.cpp)
target_link_libraries(records_window_bench PRIVATE orvanta_records_view orvanta_records_sqlite
                                                   Qt6::Test)
orvanta_warnings(records_window_bench)
