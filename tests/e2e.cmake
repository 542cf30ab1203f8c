# The whole game on the real program, in the X display that scripts/test.sh starts and names in
# TESSARO_E2E_DISPLAY; without one it skips. It starts its own audio server (scripts/pulse.sh)
# so that the other tests' sounds never reach its recording, and can run beside them.
tessaro_add_test(test_whole_game SOURCES
  e2e/test_whole_game.cpp
  e2e/game_folder.h
  e2e/window_places.h
  e2e/x_display.cpp e2e/x_display.h
  e2e/face_probes.cpp e2e/face_probes.h
  e2e/audio_ear.cpp e2e/audio_ear.h
  LABELS e2e)
target_link_libraries(test_whole_game PRIVATE Qt6::Gui)
target_compile_definitions(test_whole_game PRIVATE
  TESSARO_GAME_DIR="${TESSARO_GAME_DIR}"
  TESSARO_ART_DIR="${CMAKE_BINARY_DIR}/assets/art"
  TESSARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# It plays the program the build puts in the game folder.
add_dependencies(test_whole_game tessaro)
# The shuffle alone takes 28 seconds.
set_tests_properties(test_whole_game PROPERTIES TIMEOUT 300)

# Once more at two screen pixels to a window pixel, a shorter road (tests/e2e/test_whole_game.cpp),
# on a display of its own that holds the windows at that size, so it too can run beside the rest.
add_test(NAME test_whole_game_scaled
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/own_display.sh 1700x1300 $<TARGET_FILE:test_whole_game>)
tessaro_test_config_home(test_whole_game_scaled config_home)
set_tests_properties(test_whole_game_scaled PROPERTIES
  WORKING_DIRECTORY ${TESSARO_GAME_DIR}
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_GAME_DIR=${TESSARO_GAME_DIR};TESSARO_E2E_SCALE=2;${config_home};${tessaro_english_environment};${tessaro_sanitizer_environment}"
  LABELS e2e
  TIMEOUT 180)

# Special files under every name the game reads, on the real program in an Xvfb of its own.
tessaro_add_test(test_special_files SOURCES
  e2e/test_special_files.cpp
  e2e/window_places.h
  e2e/x_display.cpp e2e/x_display.h
  LABELS e2e)
target_link_libraries(test_special_files PRIVATE Qt6::Gui)
target_compile_definitions(test_special_files PRIVATE TESSARO_GAME_DIR="${TESSARO_GAME_DIR}")
add_dependencies(test_special_files tessaro)

# A screen reader's view of the real program: the accessible tree read through AT-SPI from
# outside, on buses the test starts itself, on the same X display as the whole game.
find_program(TESSARO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
tessaro_add_test(test_screen_reader SOURCES
  e2e/test_screen_reader.cpp
  e2e/game_folder.h
  e2e/x_display.cpp e2e/x_display.h
  LABELS e2e)
target_compile_definitions(test_screen_reader PRIVATE
  TESSARO_GAME_DIR="${TESSARO_GAME_DIR}"
  TESSARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  TESSARO_SYSTEM_PYTHON="${TESSARO_SYSTEM_PYTHON}")
target_link_libraries(test_screen_reader PRIVATE Qt6::Gui)
add_dependencies(test_screen_reader tessaro)
# Without a display or the AT-SPI packages it says so as a skip, not as a pass.
set_tests_properties(test_screen_reader PROPERTIES TIMEOUT 180
  SKIP_REGULAR_EXPRESSION "SKIP   : TestScreenReader::initTestCase")
# Their windows would cover each other's on the one display.
set_tests_properties(test_whole_game test_screen_reader PROPERTIES RESOURCE_LOCK tessaro_e2e_display)

# A thousand presses of M on the real program, in an Xvfb of its own.
tessaro_add_test(test_marks_kept SOURCES
  e2e/test_marks_kept.cpp
  e2e/window_places.h
  e2e/x_display.cpp e2e/x_display.h
  LABELS e2e)
target_link_libraries(test_marks_kept PRIVATE Qt6::Gui)
target_compile_definitions(test_marks_kept PRIVATE TESSARO_GAME_DIR="${TESSARO_GAME_DIR}")
add_dependencies(test_marks_kept tessaro)

# A whole timed game by keys alone with the Orca screen reader listening, judged by what Orca
# says; on buses and an Xvfb of its own (its windows take the keyboard focus, and Orca sets the
# display's keyboard up for itself). It skips without a display to be given or without Orca.
add_executable(test_orca_game
  e2e/test_orca_game.cpp
  e2e/orca_session.cpp e2e/orca_session.h
  e2e/orca_speech_log.cpp e2e/orca_speech_log.h
  e2e/game_folder.h
  e2e/window_places.h
  e2e/x_display.cpp e2e/x_display.h)
target_compile_options(test_orca_game PRIVATE -Wall -Wextra)
target_link_libraries(test_orca_game PRIVATE tessaro_core Qt6::Gui Qt6::Test)
target_compile_definitions(test_orca_game PRIVATE
  TESSARO_GAME_DIR="${TESSARO_GAME_DIR}"
  TESSARO_SYSTEM_PYTHON="${TESSARO_SYSTEM_PYTHON}")
add_dependencies(test_orca_game tessaro)
add_test(NAME test_orca_game
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/own_display.sh 1024x768 $<TARGET_FILE:test_orca_game>)
tessaro_test_config_home(test_orca_game config_home)
# The shuffle alone takes 28 seconds.
set_tests_properties(test_orca_game PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${config_home};${tessaro_english_environment};${tessaro_sanitizer_environment}"
  LABELS e2e
  TIMEOUT 300
  SKIP_REGULAR_EXPRESSION "SKIP   : TestOrcaGame::initTestCase")
