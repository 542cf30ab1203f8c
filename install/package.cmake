# The Debian package: `cpack -G DEB` in the build folder makes tessaro_<version>_amd64.deb from
# the files of `cmake --install` under /usr, plus the copyright file and the changelog that a
# Debian package carries in /usr/share/doc/tessaro (a component of their own, so that a plain
# `cmake --install` leaves them out).
set(tessaro_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tessaro)

# The changelog's newest entry names the version the package is built as: the game's version
# and the package's revision of it.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^tessaro \\(${PROJECT_VERSION}-([0-9]+)\\) ")
  message(FATAL_ERROR "install/debian/changelog begins with '${newest}', not version ${PROJECT_VERSION}-<revision>: "
                      "add an entry for it")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})

set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
tessaro_gzip(tessaro_debian_changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog ${changelog_gz})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright ${changelog_gz}
        DESTINATION ${tessaro_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VENDOR "Tessaro developers")
set(CPACK_PACKAGE_CONTACT "Seed 5ed1bddb maintainers <maintainers@users.noreply.c-seed-5ed1bddb.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle of nine cubes turned by rows and columns")
# Lines as the package shows them; an empty one parts paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Nine cubes stand in a 3x3 block, every one painted alike with six colours."
  "Each move turns a whole row up or down, or a whole column left or right,"
  "every cube of it a quarter-turn in place. The block is solved when all nine"
  "cubes stand in the same pose, so each visible side shows one colour."
  ""
  "A new game scrambles the block and starts the clock; the ten fastest solves"
  "are kept in a table of best times. Practice lets you turn the block freely."
  "The game speaks English, German and French, and can be played from the"
  "keyboard and with a screen reader.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed with the prefix /usr itself (into a staging DESTDIR), as the install rules expect.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
# Everything the build installs, and the package's own documents.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Tessaro;ALL;/" "${CMAKE_BINARY_DIR};Tessaro;debian;/")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSARO_WEBSITE})
# The libraries the program and its sound back end are linked with, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What it loads or reads by name: the fonts standing in for the game's own, and Qt's SQLite
# driver, a plugin the history loads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, libqt6sql6-sqlite")
# Qt's translations of its standard texts, Wayland without XWayland, and the launcher's messages
# in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, gettext-base")

include(CPack)
