tessaro_add_test(test_picture_names SOURCES test_picture_names.cpp)
tessaro_add_test(test_block_view SOURCES test_block_view.cpp window_fixture.h UI)
tessaro_add_test(test_spoken_text SOURCES test_spoken_text.cpp)
tessaro_add_test(test_face_marks SOURCES test_face_marks.cpp)
tessaro_add_test(test_marks_on_faces SOURCES test_marks_on_faces.cpp window_fixture.h UI)
# Again on a screen of two pixels to a window pixel, where the boxes read the marked pictures
# drawn at twice the size.
tessaro_add_scaled_run(test_marks_on_faces_scaled test_marks_on_faces 2)
# Text at one, one and a half and two screen pixels to a window pixel.
tessaro_add_test(test_text_at_scale SOURCES test_text_at_scale.cpp UI)
tessaro_add_scaled_run(test_text_at_scale_1_5 test_text_at_scale 1.5)
tessaro_add_scaled_run(test_text_at_scale_2 test_text_at_scale 2)
