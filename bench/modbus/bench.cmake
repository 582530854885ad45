# One read cycle of the polling against ten remotes of the stand-in, over a socat pair.
add_executable(bench-cycle-lecture-modbus modbus/cycle_lecture.cpp)
target_link_libraries(bench-cycle-lecture-modbus PRIVATE orvik_gui orvik_test_support)
target_include_directories(bench-cycle-lecture-modbus PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
