if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles `co_await Show({...})` into a use-after-free. "
                        "Build with clang 19: ./run does.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Floats are strict, so that a seed plays the same battle everywhere.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-deprecated-declarations) # std::stable_sort uses a deprecated part of its own library
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# With paths made relative, every checkout is served from one cache. The names that objects hold, in `__FILE__` (which
# a failed assertion prints) and in their debug information, are relative to the project's root too, so that an
# object built in another checkout names the files of this one: a debugger or symbolizer finds them from the root.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -fdebug-compilation-dir=.)
else()
    add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()

option(VEILGATE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VEILGATE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(VEILGATE_SANITIZE)
    add_library(sanitizer_settings OBJECT ${PROJECT_SOURCE_DIR}/cmake/SanitizerSettings.cpp)
endif()
