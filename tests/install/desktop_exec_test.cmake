# The program's path as a desktop entry's Exec key names it, for paths that need each rule:
# cmake -DSOURCE_DIR=... -P desktop_exec_test.cmake
include(${SOURCE_DIR}/cmake/DesktopEntry.cmake)

# Each case: the path, then the value written in the entry. In the entry, a backslash of the
# quoting is itself written as two.
set(cases
  "/usr/lib/tintwell/Guidebrows" "/usr/lib/tintwell/Guidebrows"
  "/opt/tint-well_3.0+x/@home,=:[]{}!^/Guidebrows" "/opt/tint-well_3.0+x/@home,=:[]{}!^/Guidebrows"
  "/home/a b/Guidebrows" "\"/home/a b/Guidebrows\""
  "/home/a\tb/G" "\"/home/a\\tb/G\""
  "/home/a\nb/G" "\"/home/a\\nb/G\""
  "/home/it's/G" "\"/home/it's/G\""
  "/home/say \"hi\"/G" "\"/home/say \\\\\"hi\\\\\"/G\""
  "/home/\$HOME/G" "\"/home/\\\\\$HOME/G\""
  "/home/`id`/G" "\"/home/\\\\`id\\\\`/G\""
  "/home/back\\slash/G" "\"/home/back\\\\\\\\slash/G\""
  "/home/~a/b>c<d|e&f*g?h#i(j)/G" "\"/home/~a/b>c<d|e&f*g?h#i(j)/G\""
  "/home/100%/G" "/home/100%%/G"
  "/home/100% sure/G" "\"/home/100%% sure/G\"")

set(failures 0)
# A list cannot hold a semicolon.
tw_desktop_exec_program(got "/home/a;b/G")
if(NOT got STREQUAL "\"/home/a;b/G\"")
  message("FAIL: '/home/a;b/G' is written '${got}'")
  math(EXPR failures "${failures} + 1")
endif()
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} path)
  list(GET cases ${j} expected)
  tw_desktop_exec_program(got "${path}")
  if(NOT got STREQUAL expected)
    message("FAIL: '${path}' is written '${got}', not '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
message("PASS")
