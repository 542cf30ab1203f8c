tessaro_add_test(test_art SOURCES test_art.cpp UI LABELS art)
