# Regenerates the web fixtures into SCRATCH and compares every generated file with the committed
# one: the page's tables in COMMITTED, the test tables in COMMITTED_TESTS.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${TOOL} ${SCRATCH}/src ${SCRATCH}/test ${QUERIES} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "web_fixtures failed: ${status}")
endif()
foreach(pair "src;${COMMITTED}" "test;${COMMITTED_TESTS}")
  list(GET pair 0 sub)
  list(GET pair 1 committed)
  file(GLOB generated RELATIVE ${SCRATCH}/${sub} ${SCRATCH}/${sub}/*)
  foreach(name ${generated})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${sub}/${name} ${committed}/${name}
      RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "${committed}/${name} is out of date: run web_fixtures ${COMMITTED} ${COMMITTED_TESTS} ${QUERIES}")
    endif()
  endforeach()
endforeach()
