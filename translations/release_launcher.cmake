# Compiles the launcher's translations, refusing any that is not finished: each .po is merged
# with the launcher's messages as they are now, and msgfmt's count must show every message
# translated, none fuzzy.
#   cmake -DXGETTEXT= -DMSGMERGE= -DMSGFMT= -DLAUNCHER= -DPO_FILES= -DWORK_DIR= -DLOCALE_DIR= -P release_launcher.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${XGETTEXT} --language=Shell --from-code=UTF-8 --package-name=tessaro --no-location
                        -o ${WORK_DIR}/launcher.pot ${LAUNCHER}
                RESULT_VARIABLE rc ERROR_VARIABLE out)
if(rc)
  message(FATAL_ERROR "xgettext failed:\n${out}")
endif()
foreach(po IN LISTS PO_FILES)
  get_filename_component(name ${po} NAME)
  string(REGEX REPLACE "^launcher_(.*)\\.po$" "\\1" lang ${name})
  execute_process(COMMAND ${MSGMERGE} --quiet --no-location -o ${WORK_DIR}/${name} ${po} ${WORK_DIR}/launcher.pot
                  RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "msgmerge ${name} failed:\n${out}")
  endif()
  set(mo ${LOCALE_DIR}/${lang}/LC_MESSAGES/tessaro.mo)
  file(MAKE_DIRECTORY ${LOCALE_DIR}/${lang}/LC_MESSAGES)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o ${mo}.new ${WORK_DIR}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(rc OR report MATCHES "untranslated|fuzzy" OR NOT report MATCHES "translated message")
    file(REMOVE ${mo}.new ${mo})
    message(FATAL_ERROR "translations/${name} is not finished (run the update_translations target, "
                        "then translate):\n${report}")
  endif()
  file(RENAME ${mo}.new ${mo})
endforeach()
