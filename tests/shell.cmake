tessaro_add_test(test_main_window_layout SOURCES test_main_window_layout.cpp window_fixture.h UI)
tessaro_add_test(test_picture_box SOURCES test_picture_box.cpp stderr_capture.h UI)
tessaro_add_test(test_startup SOURCES test_startup.cpp window_fixture.h UI)
tessaro_add_test(test_regular_file SOURCES test_regular_file.cpp)
