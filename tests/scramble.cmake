# Scramble codes, the moves and block each gives, the day's code, and a recorded game replayed.
tessaro_add_test(test_scramble_rules SOURCES test_scramble_rules.cpp)
# Codes played, the day's scramble, refused codes and the best times, under the real main window.
tessaro_add_test(test_scramble_play SOURCES test_scramble_play.cpp window_fixture.h UI)
