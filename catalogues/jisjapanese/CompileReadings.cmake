# Compiles the readings source against the system dictionary the generator saw.
# -DINDEX=mecab-dict-index -DSOURCE=readings.csv -DSYSTEM=system.txt -DOUTPUT=Readings.dic
file(STRINGS ${SYSTEM} system)
list(GET system 0 folder)
list(GET system 1 charset)
execute_process(
  COMMAND ${INDEX} -d ${folder} -u ${OUTPUT}.new -f utf-8 -t ${charset} ${SOURCE}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "mecab-dict-index failed:\n${log}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
