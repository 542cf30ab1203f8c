tessaro_add_test(test_solver SOURCES test_solver.cpp)
