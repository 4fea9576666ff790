# Plays every level once for a test run: cmake -DTOOL=huefall-levelcheck -DOUT=DIR [-DARGS=a;b] -P this.
# Writes DIR/levelcheck.jsonl (the tool's --json lines, its messages among them) and
# DIR/levelcheck.status (its exit status); the tests that read them judge the result. ARGS are
# more of the tool's options (--puzzle --probe, --jobs N).
file(REMOVE ${OUT}/levelcheck.jsonl ${OUT}/levelcheck.status)
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} --json ${ARGS}
  OUTPUT_FILE ${OUT}/levelcheck.jsonl ERROR_FILE ${OUT}/levelcheck.jsonl
  RESULT_VARIABLE status)
file(WRITE ${OUT}/levelcheck.status "${status}\n")
if(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "huefall-levelcheck could not be run: ${status}")
endif()
