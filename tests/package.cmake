# The Debian package, built from this build as the README says, unpacked into a throw-away root.
add_test(NAME package_deb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND})
set_tests_properties(package_deb PROPERTIES TIMEOUT 600)
