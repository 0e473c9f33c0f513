# The shared set-up of the native benchmark projects under bench/ (each a project of its own,
# built in Release by scripts/bench.sh): C++17, Release by default, the repository root on the
# include path as ZO_ROOT, Google Benchmark.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
get_filename_component(ZO_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include_directories(${ZO_ROOT})
find_package(benchmark REQUIRED)
