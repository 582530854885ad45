add_executable(bench-impression printing/impression.cpp)
target_link_libraries(bench-impression PRIVATE orvik_gui)
target_include_directories(bench-impression PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
