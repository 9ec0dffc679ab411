# The portable archive can be unpacked anywhere, so its launcher cannot know the program's path
# yet; the README inside says how to register it for the folder it was unpacked into.
# In: tree, the installed tree, and CPack's variables.
file(GLOB launchers "${tree}/share/applications/*.desktop")
foreach(launcher ${launchers})
  file(READ "${launcher}" entry)
  string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=/path/to/this/folder/bin/tablewright" entry
                       "${entry}")
  file(WRITE "${launcher}" "${entry}")
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/README.portable.in" "${tree}/README" @ONLY)
