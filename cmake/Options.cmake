# dreadhauler_warnings is for all of our code; dreadhauler_options adds what the game and its tests are built with.

add_library(dreadhauler_warnings INTERFACE)
target_compile_options(dreadhauler_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)

add_library(dreadhauler_options INTERFACE)
target_link_libraries(dreadhauler_options INTERFACE dreadhauler_warnings)
# A seed must give the same run in every build, so no multiplication and addition are fused.
target_compile_options(dreadhauler_options INTERFACE -ffp-contract=off -fno-semantic-interposition)

if(DREADHAULER_STRICT)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(dreadhauler_warnings INTERFACE -Werror)
    target_compile_options(dreadhauler_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(dreadhauler_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(dreadhauler_options INTERFACE ${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
