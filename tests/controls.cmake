# The game's own controls.
tessaro_add_test(test_picture_box SOURCES test_picture_box.cpp bitmap_fixture.h stderr_capture.h UI)
tessaro_add_test(test_wayland_frames SOURCES test_wayland_frames.cpp UI)
# Screens with more pixels than the window: two to one, and one and a half.
tessaro_add_test(test_picture_box_scaled SOURCES test_picture_box_scaled.cpp bitmap_fixture.h stderr_capture.h
                 window_fixture.h UI
                 ENVIRONMENT QT_SCALE_FACTOR=2)
tessaro_add_scaled_run(test_picture_box_scaled_1_5 test_picture_box_scaled 1.5)
