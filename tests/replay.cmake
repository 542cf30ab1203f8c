# Watching a recorded game again: the blocks step by step, the distances to solved, the
# playback at the player's pace and what a screen reader hears, at scale 1 and 2.
tessaro_add_test(test_replay_window SOURCES test_replay_window.cpp spoken_words.h window_fixture.h UI)
tessaro_add_scaled_run(test_replay_window_2x test_replay_window 2)
