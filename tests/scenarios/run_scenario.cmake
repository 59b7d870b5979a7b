# Replays one scenario and compares what pointseek-sim printed with the expected trace.
#   cmake -DSIM=pointseek-sim -DSCENARIO=x.scn -DEXPECTED=x.trace -DACTUAL=out/x.trace -P run_scenario.cmake
# With -DEXPECT_STATUS=N -DEXPECT_STDERR=REGEX instead of EXPECTED, checks a refused scenario.
foreach(var SIM SCENARIO)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND ${SIM} ${SCENARIO}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)

if(DEFINED EXPECT_STATUS)
  if(NOT status EQUAL EXPECT_STATUS)
    message(FATAL_ERROR "${SCENARIO}: exit status ${status}, expected ${EXPECT_STATUS}\n${errors}")
  endif()
  if(DEFINED EXPECT_STDERR AND NOT errors MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "${SCENARIO}: stderr does not match '${EXPECT_STDERR}':\n${errors}")
  endif()
  return()
endif()

if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCENARIO}: pointseek-sim exited with ${status}\n${errors}")
endif()
if(NOT EXISTS "${EXPECTED}")
  message(FATAL_ERROR "${SCENARIO}: no expected trace ${EXPECTED}")
endif()
file(READ "${EXPECTED}" expected)
if(actual STREQUAL expected)
  return()
endif()

file(WRITE "${ACTUAL}" "${actual}")
find_program(DIFF diff)
if(DIFF)
  execute_process(COMMAND ${DIFF} -u "${EXPECTED}" "${ACTUAL}" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${SCENARIO}: trace differs from the expected one\n${difference}")
endif()
message(FATAL_ERROR "${SCENARIO}: trace differs\n--- expected\n${expected}\n--- actual\n${actual}")
