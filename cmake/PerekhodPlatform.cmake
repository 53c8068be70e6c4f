# On Windows, links a program with its C and C++ run-time libraries inside, so
# that it needs only the system's own DLLs. Elsewhere it changes nothing.
function(perekhod_static_runtime target)
  if(WIN32)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
