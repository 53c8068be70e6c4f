# Warnings per target; PEREKHOD_WERROR turns them into errors (make test sets it).
# Floating-point code must keep strict IEEE semantics: no contraction into fused
# operations, no fast-math.
function(perekhod_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
  if(PEREKHOD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
