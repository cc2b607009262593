# Plays a program in a virtual X display with software GL, then checks its screenshot.
# -D PROGRAM=... -D ARGS="a;b" -D OUTPUT=file.png -D CHECK=screenshot_check
# -D STORE=prefs.db (started fresh; empty for none) -D TEXT_BOXES="x,y,w,h;..." -D SIZE=WxH
file(REMOVE ${OUTPUT})
if(STORE)
  file(REMOVE ${STORE} ${STORE}-wal ${STORE}-shm)
  list(APPEND ARGS --prefs ${STORE})
endif()
string(REPLACE "x" ";" dimensions ${SIZE})
list(GET dimensions 0 width)
list(GET dimensions 1 height)
execute_process(
  COMMAND xvfb-run -a -s "-screen 0 ${SIZE}x24" ${PROGRAM} ${ARGS} --screenshot ${OUTPUT}
  RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} exited with ${played}")
endif()
execute_process(COMMAND ${CHECK} ${OUTPUT} ${width} ${height} 16 ${TEXT_BOXES} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "screenshot ${OUTPUT} failed its check")
endif()
