# Regenerates the web fixtures into SCRATCH and compares every generated file with the committed
# one in COMMITTED.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${TOOL} ${SCRATCH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "web_fixtures failed: ${status}")
endif()
file(GLOB generated RELATIVE ${SCRATCH} ${SCRATCH}/*)
foreach(name ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name} ${COMMITTED}/${name}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${COMMITTED}/${name} is out of date: run web_fixtures ${COMMITTED}")
  endif()
endforeach()
