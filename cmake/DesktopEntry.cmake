# Desktop entries name their program by its path. Included at configure time and by the
# install script.

# The program as the Exec key wants it. Quoted only where the path holds a character that the
# entry rules reserve: xdg-open without a desktop keeps the quotes as part of the name.
function(tw_desktop_exec_program out path)
  set(value "${path}")
  if(value MATCHES "[ \t\n\r\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
    set(value "\"${value}\"")
  endif()
  # The value's own escapes come on top of the quoting, and a percent sign would start a
  # field code.
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Install time: TEMPLATE becomes share/applications/ENTRY under the prefix (and DESTDIR), its
# @PROGRAM@ the installed PROGRAM_PATH under the prefix. It is written there and nowhere else,
# so that a build tree nobody may write still installs; the manifest lists it.
function(tw_write_desktop_entry template entry program_path)
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  tw_desktop_exec_program(PROGRAM "${prefix}/${program_path}")
  set(file "$ENV{DESTDIR}${prefix}/share/applications/${entry}")
  message(STATUS "Installing: ${file}")
  configure_file("${template}" "${file}" @ONLY NO_SOURCE_PERMISSIONS)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${file}" PARENT_SCOPE)
endfunction()
