tessaro_add_test(test_best_times SOURCES test_best_times.cpp)
tessaro_add_test(test_best_times_faults SOURCES test_best_times_faults.cpp tiny_disk.h)
tessaro_add_test(test_best_times_two_games SOURCES test_best_times_two_games.cpp)

tessaro_add_test(test_best_times_corpus
  SOURCES test_best_times_corpus.cpp ${CMAKE_SOURCE_DIR}/scores/fuzz/fuzz_best_times.cpp)
target_compile_definitions(test_best_times_corpus PRIVATE
  TESSARO_FUZZ_CORPUS="${CMAKE_SOURCE_DIR}/scores/fuzz/corpus")

# Failing system calls on demand: the test runs under fiu-run, whose preloaded wrappers it
# switches on and off around single operations.
find_program(TESSARO_FIU_RUN fiu-run)
pkg_check_modules(FIU IMPORTED_TARGET libfiu)
if(TESSARO_FIU_RUN AND FIU_FOUND)
  add_executable(test_best_times_fiu test_best_times_fiu.cpp)
  target_compile_options(test_best_times_fiu PRIVATE -Wall -Wextra)
  target_link_libraries(test_best_times_fiu PRIVATE tessaro_core Qt6::Test PkgConfig::FIU)
  if(TESSARO_SANITIZE)
    # fiu-run sets the preloaded libraries; the sanitizer's runtime has to come first of all.
    add_test(NAME test_best_times_fiu COMMAND ${TESSARO_FIU_RUN} -x
      sh -c "LD_PRELOAD=\"${TESSARO_ASAN_RUNTIME} \$LD_PRELOAD\" exec \"\$0\"" $<TARGET_FILE:test_best_times_fiu>)
  else()
    add_test(NAME test_best_times_fiu COMMAND ${TESSARO_FIU_RUN} -x $<TARGET_FILE:test_best_times_fiu>)
  endif()
  set_tests_properties(test_best_times_fiu PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
else()
  message(WARNING "libfiu or fiu-run missing (scripts/setup.sh installs them): no system-call fault tests")
endif()

tessaro_add_test(test_best_times_windows SOURCES test_best_times_windows.cpp stderr_capture.h tiny_disk.h UI)

tessaro_add_test(test_hostile_files SOURCES test_hostile_files.cpp stderr_capture.h UI)
