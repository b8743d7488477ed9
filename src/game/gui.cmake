# The main window (a library, so that tests and benchmarks drive the real window), the Orvanta
# executable and the window tests. Included by CMakeLists.txt when ORVANTA_GUI is on.

orvanta_library(orvanta_window
  SOURCES after_first_paint.cpp dialog_key_guard.cpp frmMain.cpp frmMain_controls.cpp
          key_preview.cpp picture_box.cpp process_sound_players.cpp qt_translation.cpp
          rich_text_box.cpp settings_warning.cpp standard_dialogs.cpp style_pictures.cpp
  LINK orvanta_game orvanta_keyboard orvanta_setup_dialog orvanta_resources
       orvanta_prebuilt_pictures orvanta_ui
       Qt6::Widgets)
set_target_properties(orvanta_window PROPERTIES AUTOMOC ON)

add_executable(Orvanta main.cpp)
target_link_libraries(Orvanta PRIVATE orvanta_window)
set_target_properties(Orvanta PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVANTA_BIN_DIR})
orvanta_warnings(Orvanta)

# Window tests.
orvanta_qt_tests(frmMain_test SOURCES frmMain_test.cpp LINK orvanta_window)
orvanta_qt_tests(rich_text_box_test SOURCES rich_text_box_test.cpp LINK orvanta_window)
orvanta_qt_tests(start_up_test SOURCES start_up_test.cpp LINK orvanta_window)
get_property(starter_settings GLOBAL PROPERTY ORVANTA_STARTER_SETTINGS)
target_compile_definitions(frmMain_test PRIVATE ORVANTA_STARTER_SETTINGS="${starter_settings}")
