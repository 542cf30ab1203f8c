# The desktop files must satisfy the tools that desktops and software centres trust.
add_test(NAME install_desktop_entry_valid COMMAND desktop-file-validate ${TESSARO_DESKTOP_ENTRY})
add_test(NAME install_metainfo_valid COMMAND appstreamcli validate --no-net ${TESSARO_METAINFO})
# Warnings fail too: desktop-file-validate reports them with a zero exit code.
set_tests_properties(install_desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION ": (warning|error): ")

# Each case installs the build into its own temporary prefix and plays a user with a temporary home.
foreach(case layout first_run first_game upgrade moved)
  add_test(NAME install_${case}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${case} ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND})
  set_tests_properties(install_${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()
