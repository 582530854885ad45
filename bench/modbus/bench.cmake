# One read cycle of the polling against ten remotes of the stand-in, over a socat pair.
add_executable(bench-cycle-lecture-modbus modbus/cycle_lecture.cpp)
target_link_libraries(bench-cycle-lecture-modbus PRIVATE orvik_gui Qt5::Test)
target_include_directories(bench-cycle-lecture-modbus PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(bench-cycle-lecture-modbus PRIVATE
    CHEMIN_TELECOMMANDES="${PROJECT_SOURCE_DIR}/tools/telecommandes/telecommandes.py")
