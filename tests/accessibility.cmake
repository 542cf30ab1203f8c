# What assistive technology finds in the windows, in the process.
tessaro_add_test(test_accessibility SOURCES test_accessibility.cpp window_fixture.h UI)
