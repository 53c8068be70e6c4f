# Warnings per target; PEREKHOD_WERROR turns them into errors (make test sets it).
# Floating-point code must keep strict IEEE semantics: no contraction into fused
# operations, no fast-math.
function(perekhod_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
  # GCC 12 reports -Wrestrict wrongly where optimised std::string code inlines
  # deeply (GCC bug 105329); later releases are quiet.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(PEREKHOD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
