tessaro_add_test(test_clock_and_shuffle_rules SOURCES test_clock_and_shuffle_rules.cpp)
tessaro_add_test(test_game_flow SOURCES test_game_flow.cpp window_fixture.h UI)
# The game alone, with no window: QtCore only.
tessaro_add_test(test_game SOURCES test_game.cpp manual_clock.h)
target_link_libraries(test_game PRIVATE tessaro_game)
