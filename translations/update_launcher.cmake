# Merges the launcher's current messages into each .po.
#   cmake -DMSGMERGE= -DPO_FILES= -DPOT= -P update_launcher.cmake
foreach(po IN LISTS PO_FILES)
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location ${po} ${POT}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
