# The history's rules: averages, the moves' text, the CSV.
tessaro_add_test(test_history_rules SOURCES test_history_rules.cpp)
# The history's file under the real main window: what is recorded, and each bad file.
tessaro_add_test(test_history_file SOURCES test_history_file.cpp window_fixture.h UI)
# The statistics window: its figures, plot, table, export and problems, at scale 1 and 2.
tessaro_add_test(test_statistics_window SOURCES test_statistics_window.cpp spoken_words.h window_fixture.h UI)
tessaro_add_scaled_run(test_statistics_window_2x test_statistics_window 2)
# Two games writing one history at once, and one killed in the middle of a write.
tessaro_add_test(test_history_two_games SOURCES test_history_two_games.cpp manual_clock.h UI)
