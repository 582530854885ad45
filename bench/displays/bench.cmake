# The public screens: the slowest full refresh of any of them for an event of 120, and the
# processor time of the idle program with the four shown.
add_executable(bench-ecrans-rafraichissement displays/rafraichissement_ecrans.cpp)
target_link_libraries(bench-ecrans-rafraichissement PRIVATE orvik_gui)
target_include_directories(bench-ecrans-rafraichissement PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(bench-ecrans-repos displays/repos_ecrans.cpp)
target_link_libraries(bench-ecrans-repos PRIVATE orvik_gui)
target_include_directories(bench-ecrans-repos PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
