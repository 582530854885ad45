# The idle program's peak memory, the baseline of the acceptance run's (its figures come from
# the test test_coupe_complete itself).
add_executable(bench-repos-coupe acceptance/repos.cpp)
target_link_libraries(bench-repos-coupe PRIVATE orvik_gui)
target_include_directories(bench-repos-coupe PRIVATE ${PROJECT_SOURCE_DIR}/tests)
