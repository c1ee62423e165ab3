# Solves a deal with `tablerun-tool solve --script` and replays the script
# with `tablerun-tool play`, which must end the game won.
# -DTOOL= -DGAME= -DNUMBER= -DGAMES_FILE= -DWORK= -DMAX_POSITIONS=
set(script ${WORK}/solve_${GAME}_${NUMBER}.moves)
execute_process(COMMAND ${TOOL} solve ${GAME} ${NUMBER} ${GAMES_FILE} --script --max-positions ${MAX_POSITIONS}
  OUTPUT_FILE ${script} ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tablerun-tool solve exited with ${status}: ${err}")
endif()
file(READ ${script} moves)
if(moves STREQUAL "")
  message(FATAL_ERROR "the solver printed no script for deal ${NUMBER}")
endif()
execute_process(COMMAND ${TOOL} play ${GAME} ${NUMBER} ${GAMES_FILE}
  INPUT_FILE ${script} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tablerun-tool play exited with ${status}: ${err}")
endif()
if(NOT out MATCHES "\nGame won\n$")
  message(FATAL_ERROR "the solved script did not win deal ${NUMBER}")
endif()
