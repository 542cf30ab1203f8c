tessaro_add_test(test_keyboard_and_hints SOURCES test_keyboard_and_hints.cpp window_fixture.h UI)
tessaro_add_test(test_desktop_and_dialog_keys SOURCES test_desktop_and_dialog_keys.cpp window_fixture.h UI)
tessaro_add_test(test_play_by_ear SOURCES test_play_by_ear.cpp window_fixture.h UI)

# The turn keys by where they sit: offscreen, the keymap rules; then the real key events of an X
# server (on a display of its own) and of a weston of its own (tests/wayland.cmake) on US, French
# and German layouts.
pkg_check_modules(TESSARO_TEST_KEYS REQUIRED IMPORTED_TARGET xkbcommon xcb xcb-xtest)
tessaro_add_test(test_turn_keys SOURCES
  e2e/test_turn_keys.cpp
  e2e/weston_desk.cpp e2e/weston_desk.h
  e2e/x_display.cpp e2e/x_display.h
  UI)
target_link_libraries(test_turn_keys PRIVATE PkgConfig::TESSARO_TEST_KEYS)
add_test(NAME test_turn_keys_x11
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/own_display.sh 1024x768 $<TARGET_FILE:test_turn_keys> x11)
tessaro_test_config_home(test_turn_keys_x11 config_home)
set_tests_properties(test_turn_keys_x11 PROPERTIES
  WORKING_DIRECTORY ${TESSARO_GAME_DIR}
  ENVIRONMENT "TESSARO_GAME_DIR=${TESSARO_GAME_DIR};${config_home};${tessaro_english_environment};${tessaro_sanitizer_environment}"
  LABELS e2e
  TIMEOUT 120
  SKIP_REGULAR_EXPRESSION "SKIP: ")
