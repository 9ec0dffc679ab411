# Run by CPack on the installed tree of each package before it is packed.
set(tree "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(CPACK_GENERATOR STREQUAL "TGZ")
  include("${CPACK_TW_DESKTOP_DIR}/PortableArchive.cmake")
elseif(CPACK_GENERATOR STREQUAL "DEB")
  include("${CPACK_TW_DESKTOP_DIR}/DebianPackage.cmake")
endif()
