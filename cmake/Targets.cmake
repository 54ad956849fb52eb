# How a folder becomes a library or a program. Every folder finds its own files.

# Lists the .cpp files below a folder, without those whose path matches EXCLUDE.
function(pelmar_sources result folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER files EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A target that holds nothing but a precompiled header for other targets to reuse.
function(pelmar_precompiled name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <atomic> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

# Optimises a target in every kind of build.
function(pelmar_optimise target)
  if(PELMAR_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  else()
    target_compile_options(${target} PRIVATE -O2)
  endif()
endfunction()

# The library of a folder. It USES other libraries; PRIVATE ones stay out of its headers.
function(pelmar_library name folder)
  cmake_parse_arguments(ARG "OPTIMISED" "EXCLUDE;PRECOMPILED" "USES;PRIVATE" ${ARGN})
  pelmar_sources(files ${folder} EXCLUDE "${ARG_EXCLUDE}")
  if(NOT files)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
    return()
  endif()
  add_library(${name} STATIC ${files})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  if(ARG_OPTIMISED)
    pelmar_optimise(${name})
    target_precompile_headers(${name} REUSE_FROM precompiled_optimised)
  elseif(ARG_PRECOMPILED)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

# The message classes of every schema below src/: "A/B.proto" is included as "A/B.pb.h".
function(pelmar_schemas name)
  set(output ${PROJECT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${output})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${output})
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.proto)
  set(files)
  foreach(schema ${schemas})
    string(REGEX REPLACE "\\.proto$" ".pb" stem ${output}/${schema})
    add_custom_command(OUTPUT ${stem}.cc ${stem}.h DEPENDS ${schema} COMMENT "Generating ${schema}"
      COMMAND protobuf::protoc --cpp_out=${output} -I ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${schema})
    list(APPEND files ${stem}.cc)
  endforeach()
  if(files)
    add_library(${name}_code STATIC ${files})
    target_include_directories(${name}_code SYSTEM PRIVATE ${output})
    target_link_libraries(${name}_code PRIVATE protobuf::libprotobuf)
    target_link_libraries(${name} INTERFACE ${name}_code)
  endif()
endfunction()
