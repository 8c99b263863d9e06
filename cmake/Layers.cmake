# The headers that nearly every source needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_precompile_headers(common_headers PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

function(use_common_headers target)
  target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

function(sources_below result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS folder... [EXCEPT regex] USES library...): a library of every source below the folders.
function(add_layer name)
  cmake_parse_arguments(LAYER "" EXCEPT "FOLDERS;USES" ${ARGN})
  sources_below(sources ${LAYER_FOLDERS})
  if(LAYER_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCEPT})
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/common_headers.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  use_common_headers(${name})
endfunction()
