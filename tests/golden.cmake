# The whole game played through one script and compared with its record, at one and at two
# screen pixels to a window pixel. TESSARO_GOLDEN_UPDATE=1 writes the records anew.
tessaro_add_test(test_golden_record SOURCES test_golden_record.cpp golden_driver.h golden_driver.cpp UI)
target_compile_definitions(test_golden_record PRIVATE
  TESSARO_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden"
  TESSARO_GOLDEN_ACTUAL_DIR="${CMAKE_CURRENT_BINARY_DIR}")
tessaro_add_scaled_run(test_golden_record_scale2 test_golden_record 2)
