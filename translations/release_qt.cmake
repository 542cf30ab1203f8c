# Compiles the program's translations, refusing any that is not finished.
# A copy of each .ts is first brought up to date with the code, so that a text the code has and
# the .ts lacks counts as unfinished too; lrelease's report then decides.
#   cmake -DLUPDATE= -DLRELEASE= -DLUPDATE_OPTIONS= -DSOURCES= -DTS_FILES= -DWORK_DIR= -DQM_DIR= -P release_qt.cmake
file(MAKE_DIRECTORY ${WORK_DIR} ${QM_DIR})
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()

execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} -silent ${SOURCES} -ts ${copies}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()

foreach(copy IN LISTS copies)
  get_filename_component(stem ${copy} NAME_WE)
  set(qm ${QM_DIR}/${stem}.qm)
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${qm}.new
                  RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
  set(unfinished "")
  if(report MATCHES "\\(([0-9]+) finished and ([0-9]+) unfinished\\)")
    set(unfinished ${CMAKE_MATCH_2})
  endif()
  set(untranslated 0)
  if(report MATCHES "Ignored ([0-9]+) untranslated")
    set(untranslated ${CMAKE_MATCH_1})
  endif()
  if(rc OR unfinished STREQUAL "" OR unfinished GREATER 0 OR untranslated GREATER 0)
    # Name the texts that still need their translation.
    file(READ ${copy} ts)
    string(REGEX MATCHALL "<source>[^<]*</source>|<translation type=\"unfinished\"" tokens "${ts}")
    set(missing "")
    foreach(token IN LISTS tokens)
      if(token MATCHES "^<source>(.*)</source>$")
        set(source "${CMAKE_MATCH_1}")
      else()
        string(APPEND missing "\n    ${source}")
      endif()
    endforeach()
    file(REMOVE ${qm}.new ${qm})
    get_filename_component(name ${copy} NAME)
    message(FATAL_ERROR "translations/${name} is not finished (run the update_translations target, "
                        "then translate):${missing}\nlrelease said:\n${report}")
  endif()
  file(RENAME ${qm}.new ${qm})
endforeach()
