# The help corner, the read-me text and the Keys window.
tessaro_add_test(test_help_corner SOURCES test_help_corner.cpp UI)
tessaro_add_test(test_help_keys SOURCES test_help_keys.cpp UI)
