# The game in the player's language: one test program run under LANG=C (as test_translations),
# de_DE.UTF-8 and fr_FR.UTF-8, which it reads as the program does (LC_ALL, LC_MESSAGES, LANG;
# the locales need not be installed).
tessaro_add_test(test_translations SOURCES test_translations.cpp window_fixture.h UI)
# It installs the translations of the game folder, checked against the digests the build recorded.
target_link_libraries(test_translations PRIVATE tessaro_translation_digests)
foreach(locale C de_DE.UTF-8 fr_FR.UTF-8)
  if(locale STREQUAL "C")
    set(name test_translations)
  else()
    string(REGEX REPLACE "_.*" "" language ${locale})
    set(name test_translations_${language})
    add_test(NAME ${name} COMMAND test_translations)
  endif()
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY ${TESSARO_GAME_DIR}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_GAME_DIR=${TESSARO_GAME_DIR};LANG=${locale};${tessaro_sanitizer_environment}"
    ENVIRONMENT_MODIFICATION "LC_ALL=unset:;LC_MESSAGES=unset:;LANGUAGE=unset:")
endforeach()

# The build's refusal of unfinished translations, on small fixtures.
add_test(NAME translations_refuse_unfinished
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/translations_release_test.sh ${CMAKE_COMMAND} ${CMAKE_SOURCE_DIR}/translations
          ${TESSARO_LUPDATE} ${TESSARO_LRELEASE} ${TESSARO_XGETTEXT} ${TESSARO_MSGMERGE} ${TESSARO_MSGFMT})

# Damaged copies of the game's translations, through the program's loading and on the real
# program in an Xvfb of its own.
tessaro_add_test(test_damaged_translations SOURCES
  test_damaged_translations.cpp
  e2e/game_folder.h
  e2e/window_places.h
  e2e/x_display.cpp e2e/x_display.h
  LABELS e2e)
target_link_libraries(test_damaged_translations PRIVATE tessaro_ui tessaro_translation_digests Qt6::Gui)
target_compile_definitions(test_damaged_translations PRIVATE
  TESSARO_GAME_DIR="${TESSARO_GAME_DIR}"
  TESSARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(test_damaged_translations tessaro)
