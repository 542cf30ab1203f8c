# The sound devices play through the PulseAudio server that scripts/test.sh starts (its
# address in PULSE_SERVER); without one, the tests that need it skip.
tessaro_add_test(test_sound_device SOURCES test_sound_device.cpp test_sound_support.h UI)
# A sound file that blocks its reader (a FIFO) must not hold the run up for good.
set_tests_properties(test_sound_device PROPERTIES TIMEOUT 120)
tessaro_add_test(test_sound_effects SOURCES test_sound_effects.cpp test_sound_support.h UI)
tessaro_add_test(test_sound_no_server SOURCES test_sound_no_server.cpp test_sound_support.h UI
  ENVIRONMENT "PULSE_SERVER=unix:/nonexistent/tessaro-no-audio-server")
tessaro_add_test(test_sound_listening SOURCES test_sound_listening.cpp test_sound_support.h UI)
# Alone, so the recording holds no other test's sounds.
set_tests_properties(test_sound_listening PROPERTIES RUN_SERIAL TRUE)
tessaro_add_test(test_sound_quit SOURCES test_sound_quit.cpp test_sound_support.h UI)
# Runs an audio server of its own, which it ends and starts again; one outage lasts a minute.
tessaro_add_test(test_sound_server_comes_back SOURCES test_sound_server_comes_back.cpp test_sound_support.h UI)
set_tests_properties(test_sound_server_comes_back PROPERTIES TIMEOUT 300)
