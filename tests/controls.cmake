# The game's own controls.
tessaro_add_test(test_picture_box SOURCES test_picture_box.cpp stderr_capture.h UI)
tessaro_add_test(test_wayland_frames SOURCES test_wayland_frames.cpp UI)
