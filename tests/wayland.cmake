# The real program as a Wayland client, on a headless weston that the test starts itself. The
# headless back end has no input devices: a small weston module of the test's gives it a pointer.
pkg_check_modules(WESTON IMPORTED_TARGET libweston-10)
if(WESTON_FOUND)
  add_library(tessaro_weston_clicks MODULE e2e/weston_clicks.cpp)
  target_compile_options(tessaro_weston_clicks PRIVATE -Wall -Wextra)
  target_link_libraries(tessaro_weston_clicks PRIVATE PkgConfig::WESTON)
  set_target_properties(tessaro_weston_clicks PROPERTIES PREFIX "")
  # Loaded into weston, which has no sanitizer runtime: built with one, it would not load.
  if(TESSARO_SANITIZE)
    target_compile_options(tessaro_weston_clicks PRIVATE -fno-sanitize=all)
    target_link_options(tessaro_weston_clicks PRIVATE -fno-sanitize=all)
  endif()

  tessaro_add_test(test_wayland SOURCES
    e2e/test_wayland.cpp
    e2e/weston_desk.cpp e2e/weston_desk.h
    e2e/window_places.h
    e2e/x_display.cpp e2e/x_display.h
    UI LABELS e2e)
  target_compile_definitions(test_wayland PRIVATE
    TESSARO_GAME_DIR="${TESSARO_GAME_DIR}"
    TESSARO_DESKTOP_ENTRY="${TESSARO_DESKTOP_ENTRY}"
    TESSARO_WESTON_CLICKS="$<TARGET_FILE:tessaro_weston_clicks>")
  add_dependencies(test_wayland tessaro tessaro_weston_clicks)

  # The turn keys on a weston of its own (tests/keyboard.cmake builds the program).
  target_compile_definitions(test_turn_keys PRIVATE TESSARO_WESTON_CLICKS="$<TARGET_FILE:tessaro_weston_clicks>")
  add_dependencies(test_turn_keys tessaro_weston_clicks)
  add_test(NAME test_turn_keys_wayland COMMAND test_turn_keys wayland)
  tessaro_test_config_home(test_turn_keys_wayland config_home)
  set_tests_properties(test_turn_keys_wayland PROPERTIES
    WORKING_DIRECTORY ${TESSARO_GAME_DIR}
    ENVIRONMENT "TESSARO_GAME_DIR=${TESSARO_GAME_DIR};${config_home};${tessaro_english_environment};${tessaro_sanitizer_environment}"
    LABELS e2e
    TIMEOUT 120
    SKIP_REGULAR_EXPRESSION "SKIP: ")
else()
  message(WARNING "libweston-10-dev missing (scripts/setup.sh installs it): no Wayland test")
endif()
