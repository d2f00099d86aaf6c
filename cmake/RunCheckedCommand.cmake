# cmake -DEXPECTED=<stem> -P RunCheckedCommand.cmake -- <command> <args...>
# <stem>.pattern holds the pattern the output must match, <stem>.exit the exit code.
# Runs a command whose printed findings are the test. CTest ignores the exit code of a test that
# names a pass pattern, so the pattern check, the exit code and the sanitizers' reports are
# judged here instead: the test fails on a missing pattern, on another exit code, and on any
# sanitizer report even when the expected lines came first.
set(command "")
set(seenSeparator FALSE)
foreach(index RANGE 1 ${CMAKE_ARGC})
  if(index EQUAL CMAKE_ARGC)
    break()
  endif()
  set(argument "${CMAKE_ARGV${index}}")
  if(seenSeparator)
    # An argument may hold a semicolon (a delimiter); it stays one argument.
    string(REPLACE ";" "\\;" argument "${argument}")
    list(APPEND command "${argument}")
  elseif(argument STREQUAL "--")
    set(seenSeparator TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "no command after --")
endif()
file(READ "${EXPECTED}.pattern" pattern)
file(READ "${EXPECTED}.exit" EXPECT_EXIT)
string(STRIP "${EXPECT_EXIT}" EXPECT_EXIT)

execute_process(COMMAND ${command} RESULT_VARIABLE exitCode OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")

set(failures "")
if(NOT "${exitCode}" STREQUAL "${EXPECT_EXIT}")
  list(APPEND failures "exit code ${exitCode}, expected ${EXPECT_EXIT}")
endif()
foreach(report "ERROR: AddressSanitizer" "ERROR: LeakSanitizer" "runtime error:"
               "WARNING: ThreadSanitizer")
  string(FIND "${output}" "${report}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "a sanitizer report (${report})")
  endif()
endforeach()
if(NOT "${output}" MATCHES "${pattern}")
  list(APPEND failures "the expected output is missing")
endif()
if(failures)
  string(REPLACE ";" "; " failures "${failures}")
  message(FATAL_ERROR "check failed: ${failures}")
endif()
