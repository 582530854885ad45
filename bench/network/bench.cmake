# The tablets' network: the GUI thread's share of each second, and marks from a tablet to disk.
add_executable(bench-reseau network/bench_reseau.cpp)
target_link_libraries(bench-reseau PRIVATE orvik_gui)
target_include_directories(bench-reseau PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
add_dependencies(bench-reseau tablette)
target_compile_definitions(bench-reseau PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
