# Plays the packed levels once for a test run: cmake -DTOOL=huefall-levelcheck -DOUT=DIR [-DNAME=n]
# [-DARGS=a;b] -P this. Runs TOOL --json ARGS (by default it plays every recorded solution) and writes
# DIR/NAME.jsonl (the tool's --json lines, its messages among them) and DIR/NAME.status (its exit
# status), NAME being levelcheck unless set; the tests that read them judge the result.
if(NOT DEFINED NAME)
  set(NAME levelcheck)
endif()
file(REMOVE ${OUT}/${NAME}.jsonl ${OUT}/${NAME}.status)
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} --json ${ARGS}
  OUTPUT_FILE ${OUT}/${NAME}.jsonl ERROR_FILE ${OUT}/${NAME}.jsonl
  RESULT_VARIABLE status)
file(WRITE ${OUT}/${NAME}.status "${status}\n")
if(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "huefall-levelcheck could not be run: ${status}")
endif()
