# What Debian's policy asks of a package beyond the installed files: the manual page compressed,
# and the package's copyright and changelog in /usr/share/doc/tablewright.
# In: tree, the installed tree under its root, and CPack's variables.
find_program(GZIP gzip REQUIRED)

# -n keeps the file's name and time out of the archive, so that the same tree packs the same.
function(compress file)
  execute_process(COMMAND "${GZIP}" -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${file}")
  endif()
endfunction()

file(GLOB pages "${tree}/usr/share/man/man*/*")
foreach(page ${pages})
  compress("${page}")
endforeach()

set(doc "${tree}/usr/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/copyright.in" "${doc}/copyright" @ONLY)
string(TIMESTAMP now "%a, %d %b %Y %H:%M:%S +0000" UTC)
# The package is built from its own sources, a native package, whose changelog has this name.
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in" "${doc}/changelog" @ONLY)
compress("${doc}/changelog")
