find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Debian's flags for these are only link flags. Leaving their compile flags out lets every target share one
# precompiled header.
function(import_libraries target)
  pkg_check_modules(${target} REQUIRED ${ARGN})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${${target}_LINK_LIBRARIES})
endfunction()

import_libraries(text_libraries fmt spdlog pugixml)
import_libraries(device_libraries sdl2 SDL2_image SDL2_mixer SDL2_ttf fontconfig libcurl libcrypto)
import_libraries(server_libraries sqlite3 openssl)
import_libraries(test_libraries gtest gmock cpp-httplib)
import_libraries(benchmark_libraries benchmark)

find_library(CSV_LIBRARY csv REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
target_link_libraries(server_libraries INTERFACE ${SQLITECPP_LIBRARY})

# How Debian compiled spdlog and cpp-httplib; their headers must agree with it. Only the tests use cpp-httplib.
add_compile_definitions(SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_compile_definitions(test_libraries INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT
                                                    CPPHTTPLIB_BROTLI_SUPPORT)
