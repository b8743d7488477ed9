# The pictures drawn once at build time and compiled into the program, so that it starts
# without drawing them (prebuilt_pictures.h). Included by CMakeLists.txt.
# Packing and unpacking pictures; the drawing tool packs, the program unpacks.
orvanta_library(orvanta_packed_picture SOURCES packed_picture.cpp LINK Qt6::Gui)

add_executable(orvanta_draw_pictures draw_pictures.cpp)
target_link_libraries(orvanta_draw_pictures PRIVATE orvanta_resources orvanta_packed_picture)
orvanta_warnings(orvanta_draw_pictures)

set(prebuilt_data ${CMAKE_CURRENT_BINARY_DIR}/prebuilt_pictures_data.cpp)
add_custom_command(OUTPUT ${prebuilt_data}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:orvanta_draw_pictures> ${prebuilt_data}
  DEPENDS orvanta_draw_pictures
  COMMENT "Drawing the pictures of the main window"
  VERBATIM)
# One string literal per picture, longer than the least a compiler must take.
set_source_files_properties(${prebuilt_data} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)

# Needs nothing of the drawing code: the program links no painter of keys.
orvanta_library(orvanta_prebuilt_pictures
  SOURCES prebuilt_pictures.cpp ${prebuilt_data}
  LINK orvanta_packed_picture Qt6::Gui)
