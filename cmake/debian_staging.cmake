# Run by CPack on its staging folder before the package is made: what a
# Debian package holds beyond the install rules.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${root}/bin)
  message(FATAL_ERROR "no programs staged in ${root}")
endif()

# The manual pages compressed as Debian does: the most, without a name or
# a time inside.
file(GLOB pages ${root}/${CPACK_SCORBY_MANDIR}/man1/*.1)
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The copyright file in Debian's machine-readable form, from LICENSE.
set(doc ${root}/${CPACK_SCORBY_DOCDIR})
file(READ ${CPACK_SCORBY_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "\n$" "" license "${license}")
string(REPLACE "\n" ";" license "${license}")
set(copyright "")
set(text "")
foreach(line IN LISTS license)
  if(line MATCHES "^Copyright \\(c\\) (.*)$")
    set(copyright ${CMAKE_MATCH_1})
  elseif(NOT line MATCHES "^MIT License$")
    if(line STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endif()
endforeach()
if(copyright STREQUAL "")
  message(FATAL_ERROR "no copyright line in LICENSE")
endif()
string(REGEX REPLACE "^ \\.\n" "" text "${text}")
file(WRITE ${doc}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${CPACK_PACKAGE_NAME}\n"
     "Upstream-Contact: ${CPACK_PACKAGE_CONTACT}\n\n"
     "Files: *\n"
     "Copyright: ${copyright}\n"
     "License: Expat\n"
     "${text}")

# The changelog that a native package carries, of its one release. The date
# is the build's, or SOURCE_DATE_EPOCH's where that is set.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(changelog ${doc}/changelog)
file(WRITE ${changelog}
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${CPACK_PACKAGE_VERSION}.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${date}\n")
execute_process(COMMAND gzip -9nf ${changelog} COMMAND_ERROR_IS_FATAL ANY)
