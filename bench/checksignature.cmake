# Fails when the catalogue's signature differs from the one kept in the repo.
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT actual STREQUAL expected)
  message(FATAL_ERROR "The catalogue's signature changed.\nExpected:\n${expected}\nGot:\n${actual}")
endif()
