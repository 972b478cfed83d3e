# Install rules and the Debian package: the program, its launcher, the desktop entry with
# the icon drawn by the program's artwork, and the sample game data made at build time.
include(GNUInstallDirs)

add_executable(velmora_icon tools/icon/main.cpp)
velmora_qt_program(velmora_icon)
target_link_libraries(velmora_icon PRIVATE velmora_ui)

# The tools run by their target names, so that a cross build runs them through its emulator
# (wine); sample data and icon paths are relative, which wine reads as well.
set(PACKAGE_STAGE ${CMAKE_BINARY_DIR}/package-stage)
add_custom_command(
  OUTPUT ${PACKAGE_STAGE}/velmora.png ${PACKAGE_STAGE}/data.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf package-stage/data
  COMMAND ${CMAKE_COMMAND} -E make_directory package-stage/data
  COMMAND velmora_icon -platform offscreen 128 package-stage/velmora.png
  COMMAND velmora_sampledata package-stage/data
  COMMAND ${CMAKE_COMMAND} -E touch package-stage/data.stamp
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS velmora_icon velmora_sampledata
  COMMENT "Drawing the icon and writing the packaged sample data"
  VERBATIM)
add_custom_target(velmora_package_files ALL
                  DEPENDS ${PACKAGE_STAGE}/velmora.png ${PACKAGE_STAGE}/data.stamp)

if(WIN32)
  enable_language(RC)
  # The program's icon, version information and manifest, built into velmora.exe.
  add_custom_command(
    OUTPUT ${PACKAGE_STAGE}/velmora.ico
    COMMAND velmora_icon -platform offscreen ico package-stage/velmora.ico
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS velmora_icon
    COMMENT "Drawing the Windows icon"
    VERBATIM)
  set(VELMORA_ICO ${PACKAGE_STAGE}/velmora.ico)
  # The read-me beside the program: README.txt in Russian, README-en.txt in English.
  add_custom_command(
    OUTPUT ${PACKAGE_STAGE}/README.txt ${PACKAGE_STAGE}/README-en.txt
    COMMAND velmora_readme ru package-stage/README.txt
    COMMAND velmora_readme en package-stage/README-en.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS velmora_readme
    COMMENT "Writing the read-me in each language"
    VERBATIM)
  add_custom_target(velmora_readme_files ALL
                    DEPENDS ${PACKAGE_STAGE}/README.txt ${PACKAGE_STAGE}/README-en.txt)
  configure_file(packaging/windows/velmora.manifest ${CMAKE_BINARY_DIR}/velmora.manifest @ONLY)
  set(VELMORA_MANIFEST ${CMAKE_BINARY_DIR}/velmora.manifest)
  configure_file(packaging/velmora.rc.in ${CMAKE_BINARY_DIR}/velmora.rc @ONLY)
  target_sources(velmora PRIVATE ${CMAKE_BINARY_DIR}/velmora.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/velmora.rc PROPERTIES
                              OBJECT_DEPENDS "${PACKAGE_STAGE}/velmora.ico;${VELMORA_MANIFEST}")

  # A Windows build (README): the program without a console window and the sample data in
  # the same folder, which the program reads by relative names when started there. With a
  # shared Qt, its libraries and plugins go beside it (windeployqt, run by Qt's deploy
  # script); the static build is the one file.
  # Each part is a component of its own, so that the installer's inputs are installed part by
  # part (`cmake --install --component`): the program, the sample data, and the icon, which
  # only the installer needs (the program carries its own) and a plain install leaves out.
  set_target_properties(velmora PROPERTIES WIN32_EXECUTABLE ON)
  install(TARGETS velmora RUNTIME DESTINATION . COMPONENT program)
  install(DIRECTORY ${PACKAGE_STAGE}/data/ DESTINATION . COMPONENT data)
  install(FILES ${PACKAGE_STAGE}/velmora.ico DESTINATION . COMPONENT icon EXCLUDE_FROM_ALL)
  get_target_property(qtCoreType Qt6::Core TYPE)
  if(qtCoreType STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
    qt_generate_deploy_app_script(TARGET velmora OUTPUT_SCRIPT deploy_script
                                  NO_UNSUPPORTED_PLATFORM_ERROR)
  else()
    qt_generate_deploy_app_script(TARGET velmora FILENAME_VARIABLE deploy_script
                                  NO_UNSUPPORTED_PLATFORM_ERROR)
  endif()
  install(SCRIPT ${deploy_script} COMPONENT program)
  return()
endif()

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/velmora)
install(PROGRAMS packaging/velmora.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME velmora)
install(FILES packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGE_STAGE}/velmora.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(DIRECTORY ${PACKAGE_STAGE}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora team")
set(CPACK_PACKAGE_CONTACT "Velmora team <team@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Reference and planning tool for players of an online role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Character planner, equipment catalogue with an upgrade simulator, monster atlas and quest guide. Ships with invented sample game data; real data files put into ~/.local/share/velmora take precedence.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-wine, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
