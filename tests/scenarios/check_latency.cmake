# Replays a scenario with the virtual clock on every trace line and checks that the first
# line matching TO comes exactly EXPECT_MS after the first line matching FROM: the waits the
# reaction is built from, and no timer step or pause besides them.
#   cmake -DSIM=pointseek-sim -DSCENARIO=x.scn -DFROM=regex -DTO=regex -DEXPECT_MS=N -P check_latency.cmake
foreach(var SIM SCENARIO FROM TO EXPECT_MS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_latency.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND ${SIM} --clock ${SCENARIO}
                OUTPUT_VARIABLE trace ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCENARIO}: pointseek-sim exited with ${status}\n${errors}")
endif()

# The clock of the first line whose text (after the clock) matches PATTERN, into OUT.
function(clock_of pattern out)
  string(REPLACE "\n" ";" lines "${trace}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+) (.*)$")
      set(ms ${CMAKE_MATCH_1})
      if(CMAKE_MATCH_2 MATCHES "${pattern}")
        set(${out} ${ms} PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "${SCENARIO}: no trace line matches '${pattern}'")
endfunction()

clock_of("${FROM}" from_ms)
clock_of("${TO}" to_ms)
math(EXPR took "${to_ms} - ${from_ms}")
if(NOT took EQUAL EXPECT_MS)
  message(FATAL_ERROR "${SCENARIO}: '${TO}' at ${to_ms} ms, ${took} ms after '${FROM}' "
                      "at ${from_ms} ms; expected ${EXPECT_MS} ms")
endif()
