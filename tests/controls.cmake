# The game's own controls.
tessaro_add_test(test_picture_box SOURCES test_picture_box.cpp bitmap_fixture.h stderr_capture.h UI)
tessaro_add_test(test_wayland_frames SOURCES test_wayland_frames.cpp UI)
# Screens with more pixels than the window: two to one, and one and a half.
tessaro_add_test(test_picture_box_scaled SOURCES test_picture_box_scaled.cpp bitmap_fixture.h stderr_capture.h
                 window_fixture.h UI
                 ENVIRONMENT QT_SCALE_FACTOR=2)
add_test(NAME test_picture_box_scaled_1_5 COMMAND test_picture_box_scaled)
tessaro_test_config_home(test_picture_box_scaled_1_5 config_home)
set_tests_properties(test_picture_box_scaled_1_5 PROPERTIES
  WORKING_DIRECTORY ${TESSARO_GAME_DIR}
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_GAME_DIR=${TESSARO_GAME_DIR};QT_SCALE_FACTOR=1.5;${config_home};${tessaro_english_environment};${tessaro_sanitizer_environment}")
