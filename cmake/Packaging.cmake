# What `cmake --install` puts beside the program so that a desktop finds it,
# and the Debian package that CPack makes of it. Only the program and these
# data files are installed: tests, benchmarks and the static libraries have no
# install rules.

# The desktop entry's name is the desktop file name that the program announces
# (the lower-case title), so that window and launcher are matched.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/wirrlauf.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/de.wirrlauf.Wirrlauf.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/wirrlauf.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/wirrlauf.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wirrlauf)
set(CPACK_PACKAGE_VENDOR "Wirrlauf")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "double pendulums showing deterministic chaos")
set(CPACK_PACKAGE_DESCRIPTION "\
Wirrlauf shows deterministic chaos for teaching: two double pendulums swing
side by side, and two diagrams plot the paths of their lower bobs. In one
mode the second starts with its lower arm 0.001 rad/s faster; in the other
both start alike, but the second is computed in 80-bit extended precision.
Either way the two part after a few seconds. The program speaks German.")
set(CPACK_PACKAGE_CONTACT "Wirrlauf maintainers <maintainers@users.noreply.c-seed-2a243ca0.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links; Qt loads its platform
# plugins (the X11 and Wayland connection) at run time, which it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
