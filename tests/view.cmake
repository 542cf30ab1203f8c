tessaro_add_test(test_picture_names SOURCES test_picture_names.cpp)
tessaro_add_test(test_block_view SOURCES test_block_view.cpp window_fixture.h UI)
tessaro_add_test(test_spoken_text SOURCES test_spoken_text.cpp)
tessaro_add_test(test_face_marks SOURCES test_face_marks.cpp)
tessaro_add_test(test_marks_on_faces SOURCES test_marks_on_faces.cpp window_fixture.h UI)
# Again on a screen of two pixels to a window pixel, where the boxes read the marked pictures
# drawn at twice the size.
add_test(NAME test_marks_on_faces_scaled COMMAND test_marks_on_faces)
tessaro_test_config_home(test_marks_on_faces_scaled config_home)
set_tests_properties(test_marks_on_faces_scaled PROPERTIES
  WORKING_DIRECTORY ${TESSARO_GAME_DIR}
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_GAME_DIR=${TESSARO_GAME_DIR};QT_SCALE_FACTOR=2;${config_home};${tessaro_english_environment};${tessaro_sanitizer_environment}")
# Text at one, one and a half and two screen pixels to a window pixel.
tessaro_add_test(test_text_at_scale SOURCES test_text_at_scale.cpp UI)
foreach(scale 1.5 2)
  string(REPLACE "." "_" tag ${scale})
  add_test(NAME test_text_at_scale_${tag} COMMAND test_text_at_scale)
  tessaro_test_config_home(test_text_at_scale_${tag} config_home)
  set_tests_properties(test_text_at_scale_${tag} PROPERTIES
    WORKING_DIRECTORY ${TESSARO_GAME_DIR}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_GAME_DIR=${TESSARO_GAME_DIR};QT_SCALE_FACTOR=${scale};${config_home};${tessaro_english_environment};${tessaro_sanitizer_environment}")
endforeach()
