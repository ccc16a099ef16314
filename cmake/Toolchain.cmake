find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

# With optimisation, GCC 12 sees overlapping copies in plain std::string concatenation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()

if(OVANDREL_SANITIZERS)
  add_compile_options(-fsanitize=${OVANDREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${OVANDREL_SANITIZERS})
endif()

# Every library carries libFuzzer's coverage counters; only the fuzz programs link its driver.
if(OVANDREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "OVANDREL_FUZZ needs clang")
  endif()
  # The cipher's tables are worked out at compile time, which takes clang past its default step limit.
  add_compile_options(-fsanitize=fuzzer-no-link -fconstexpr-steps=100000000)
endif()
