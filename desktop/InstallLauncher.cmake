# Run when installing, where the prefix is known at last (cmake --install may give it): writes the
# desktop entry, whose Exec names the bin/ link by its absolute path, straight into the prefix.
# In: TW_APP_ID, TW_WM_CLASS, TW_LAUNCHER_TEMPLATE.

# An Exec argument holding a reserved character is quoted, with ", ` and $ escaped inside the
# quotes (CMake's paths hold no backslash); % would start a field code. The value is a string,
# whose own escape then doubles the backslashes of the quoting.
set(exec "${CMAKE_INSTALL_PREFIX}/bin/tablewright")
string(REPLACE "%" "%%" exec "${exec}")
if(NOT exec MATCHES "^[-A-Za-z0-9_./+,:=@%]+$")
  string(REGEX REPLACE "([\"`$])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")

set(launcher "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${TW_APP_ID}.desktop")
message(STATUS "Installing: ${launcher}")
configure_file("${TW_LAUNCHER_TEMPLATE}" "${launcher}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher}")
