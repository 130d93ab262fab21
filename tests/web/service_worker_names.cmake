# The service worker's cache name follows the contents of the pages' files (cmake -P, with
# SCRIPT the worker's writer, TEMPLATE its template and WORK a folder to write in): two
# builds that differ in one file's content get two names, the same files the same name.
function(cache_name folder content out)
  file(MAKE_DIRECTORY ${folder}/fonts)
  file(WRITE ${folder}/index.html "<p>index</p>")
  file(WRITE ${folder}/fonts/a.psf "${content}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DFILES=index.html;fonts/a.psf"
                          -DTEMPLATE=${TEMPLATE} -DOUTPUT=${folder}/service-worker.js -P ${SCRIPT}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the worker's writer failed: ${result}")
  endif()
  file(STRINGS ${folder}/service-worker.js line REGEX "^var CACHE = ")
  if(NOT line MATCHES "'drobbletop-[0-9a-f]+'")
    message(FATAL_ERROR "no cache name in ${line}")
  endif()
  set(${out} ${line} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
cache_name(${WORK}/old "glyphs" old)
cache_name(${WORK}/new "glyphz" new)
cache_name(${WORK}/again "glyphs" again)
file(REMOVE_RECURSE ${WORK})
if(old STREQUAL new)
  message(FATAL_ERROR "one file's content changed, the cache name did not: ${old}")
endif()
if(NOT old STREQUAL again)
  message(FATAL_ERROR "the same files, two cache names: ${old} and ${again}")
endif()
