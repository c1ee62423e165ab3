# The solver and fc-solve give the same verdict on FreeCell deals; skipped
# (by the test's SKIP_REGULAR_EXPRESSION) when fc-solve is not installed.
# -DTOOL= -DGAMES_FILE= -DBOARD_SCRIPT= -DWORK= -DNUMBERS=
find_program(FC_SOLVE fc-solve)
if(NOT FC_SOLVE)
  message("fc-solve is not installed")
  return()
endif()
foreach(number ${NUMBERS})
  set(board ${WORK}/freecell_${number}.board)
  execute_process(COMMAND ${TOOL} deal 1 ${number} ${GAMES_FILE} COMMAND awk -f ${BOARD_SCRIPT}
    OUTPUT_FILE ${board} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "deal ${number} could not be written as a board")
  endif()
  # Every move kind and a full search, so that a deal it cannot solve is unsolvable.
  execute_process(COMMAND ${FC_SOLVE} -to 01ABCDE ${board} OUTPUT_VARIABLE theirs RESULT_VARIABLE status)
  if(theirs MATCHES "This game is solveable")
    set(expected won)
  elseif(theirs MATCHES "I could not solve")
    set(expected unwinnable)
  else()
    message(FATAL_ERROR "fc-solve gave no verdict on deal ${number}")
  endif()
  execute_process(COMMAND ${TOOL} solve 1 ${number} ${GAMES_FILE} --max-positions 1000000
    OUTPUT_VARIABLE ours RESULT_VARIABLE status)
  if(NOT ours MATCHES "^# ${expected}:")
    message(FATAL_ERROR "deal ${number}: fc-solve says ${expected}, the solver says ${ours}")
  endif()
endforeach()
