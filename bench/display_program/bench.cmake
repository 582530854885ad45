# The display program: a frame's way to a page open in a real browser, and its processor time
# with 200 connected phones.
add_executable(bench-direct display_program/direct.cpp)
target_link_libraries(bench-direct PRIVATE orvik_core Qt5::Network Qt5::Test)
target_include_directories(bench-direct PRIVATE ${PROJECT_SOURCE_DIR}/tests)
add_dependencies(bench-direct orvikscup-display)
