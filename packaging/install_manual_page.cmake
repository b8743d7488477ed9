# Writes the manual page with the folders of this install and installs it, compressed the way
# Debian wants it (best, no name or time). Run by the install rules (packaging/CMakeLists.txt),
# which set MANUAL_PAGE_IN, MANUAL_PAGE_WORK, PROJECT_VERSION and DATA_DIR, LIBEXEC_DIR and
# MAN_DIR as the install layout gives them (relative to the prefix, or absolute), and the names
# of the program's files (ORVANTA_SETTINGS_FILE, ..., from cmake/ProgramFiles.cmake).

function(under_prefix var dir)
  if(IS_ABSOLUTE "${dir}")
    set(${var} "${dir}" PARENT_SCOPE)
  else()
    set(${var} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

under_prefix(ORVANTA_DATA_DIR "${DATA_DIR}")
under_prefix(ORVANTA_LIBEXEC_DIR "${LIBEXEC_DIR}")
under_prefix(man_dir "${MAN_DIR}")

configure_file("${MANUAL_PAGE_IN}" "${MANUAL_PAGE_WORK}/orvanta.6" @ONLY)
execute_process(COMMAND gzip -9nc "${MANUAL_PAGE_WORK}/orvanta.6"
                OUTPUT_FILE "${MANUAL_PAGE_WORK}/orvanta.6.gz" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot compress ${MANUAL_PAGE_WORK}/orvanta.6")
endif()
# file(INSTALL) puts DESTDIR in front, as every install rule does.
file(INSTALL DESTINATION "${man_dir}" TYPE FILE FILES "${MANUAL_PAGE_WORK}/orvanta.6.gz")
