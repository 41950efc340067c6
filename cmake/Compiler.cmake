# Language level, warnings and instrumentation, the same for every target.

set(QB_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
option(QB_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# Every executable book starts with a copy of the viewer, so unused code is dropped.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections LINKER:--as-needed)
add_compile_definitions(QT_NO_KEYWORDS)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps that do not exist inside std::string's operator+.
    add_compile_options(-Wno-restrict)
    if(QB_SANITIZERS)
        # In instrumented code it also loses track of which member of a std::variant is alive.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

if(QB_SANITIZERS)
    add_compile_options(-fsanitize=${QB_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${QB_SANITIZERS})
endif()

if(QB_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
