# The privacy link opens the browser from the window and only logs headless: a stand-in
# xdg-open first on PATH records the words of each start.
# -D PROGRAM=flightgame -D SCRIPT=privacy_link.txt -D WORK=scratch folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/xdg-open "#!/bin/sh\nprintf '%s\\n' \"$@\" end >> \"$0.record\"\n")
file(CHMOD ${WORK}/xdg-open PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(path "PATH=${WORK}:$ENV{PATH}")

foreach(run headless window)
  if(run STREQUAL "headless")
    set(command ${PROGRAM} --headless)
  else()
    set(command xvfb-run -a -s "-screen 0 1280x720x24" ${PROGRAM})
  endif()
  file(REMOVE ${WORK}/${run}.db)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${path} ${command} --prefs ${WORK}/${run}.db --script ${SCRIPT}
    RESULT_VARIABLE played)
  if(NOT played EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with ${played}")
  endif()
endforeach()

# The opener runs beside the game and may finish after it.
foreach(try RANGE 100)
  if(EXISTS ${WORK}/xdg-open.record)
    file(READ ${WORK}/xdg-open.record record)
    if(record MATCHES "end\n$")
      break()
    endif()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
set(expected "https://flightgame.example.org/privacy\nend\n")
if(NOT record STREQUAL expected)
  message(FATAL_ERROR "xdg-open was started with '${record}', expected the window's one start '${expected}'")
endif()
