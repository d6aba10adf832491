# What the Debian package holds, and CPack's DEB generator that makes it
# (scripts/package). The version is the one of project() in the top
# CMakeLists.txt.
include(GNUInstallDirs)

set(BRISKO_APP_ID de.quorvin.Brisko)
set(BRISKO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(BRISKO_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
set(CPACK_PACKAGE_CONTACT "Brisko maintainers <maintainers@quorvin.example>" CACHE STRING "Maintainer field of the package")

# Release date and changelog time: SOURCE_DATE_EPOCH, when set, makes them
# (and so the package) reproducible.
string(TIMESTAMP BRISKO_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP BRISKO_RELEASE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)

# Programs. Every library of the project is linked in statically; Qt comes
# from the system, so no run path is needed.
install(TARGETS brisko tarvane-peer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Menu entry, software-centre metadata, user service.
install(FILES ${BRISKO_PACKAGING_DIR}/${BRISKO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${BRISKO_PACKAGING_DIR}/${BRISKO_APP_ID}.metainfo.xml
               ${BRISKO_PACKAGING_OUT}/${BRISKO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${BRISKO_PACKAGING_OUT}/${BRISKO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BRISKO_PACKAGING_DIR}/tarvane-peer.service DESTINATION lib/systemd/user)

# Icons: the SVG, and PNGs rendered from it for desktops that want pixels.
install(FILES ${BRISKO_PACKAGING_DIR}/icons/${BRISKO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(BRISKO_RSVG_CONVERT rsvg-convert)
if(BRISKO_RSVG_CONVERT)
  set(png_files)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${BRISKO_PACKAGING_OUT}/icons/${size}/${BRISKO_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BRISKO_PACKAGING_OUT}/icons/${size}
      COMMAND ${BRISKO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
              ${BRISKO_PACKAGING_DIR}/icons/${BRISKO_APP_ID}.svg
      DEPENDS ${BRISKO_PACKAGING_DIR}/icons/${BRISKO_APP_ID}.svg
      VERBATIM)
    list(APPEND png_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: the package gets the SVG icon only")
endif()

# Manual pages (English and German) and the changelog, compressed as Debian
# wants them.
set(gz_files)
foreach(page brisko tarvane-peer)
  foreach(lang en de)
    if(lang STREQUAL en)
      set(src ${BRISKO_PACKAGING_DIR}/man/${page}.1)
      set(dir man/man1)
    else()
      set(src ${BRISKO_PACKAGING_DIR}/man/${lang}/${page}.1)
      set(dir man/${lang}/man1)
    endif()
    configure_file(${src} ${BRISKO_PACKAGING_OUT}/${dir}/${page}.1 @ONLY)
    list(APPEND gz_files ${BRISKO_PACKAGING_OUT}/${dir}/${page}.1)
    install(FILES ${BRISKO_PACKAGING_OUT}/${dir}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/${dir})
  endforeach()
endforeach()
configure_file(${BRISKO_PACKAGING_DIR}/changelog.in ${BRISKO_PACKAGING_OUT}/doc/changelog @ONLY)
list(APPEND gz_files ${BRISKO_PACKAGING_OUT}/doc/changelog)
set(gz_outputs)
foreach(f ${gz_files})
  add_custom_command(OUTPUT ${f}.gz
    COMMAND gzip -9nkf ${f}
    DEPENDS ${f}
    VERBATIM)
  list(APPEND gz_outputs ${f}.gz)
endforeach()
install(FILES ${BRISKO_PACKAGING_OUT}/doc/changelog.gz ${BRISKO_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brisko)
add_custom_target(brisko_packaging_files ALL DEPENDS ${png_files} ${gz_outputs})

# The DEB generator.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisko)
set(CPACK_PACKAGE_VENDOR Quorvin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-friendly logbook for radio amateurs")
set(CPACK_PACKAGE_DESCRIPTION
    "Brisko enters QSOs (radio contacts) on a phone-style, German-language screen,\n\
lists, changes and deletes them, exports them as ADIF files or e-mail texts\n\
and sends the logbook over the local network to the desktop logbook TARVANE.\n\
.\n\
The package also holds tarvane-peer, the program that receives the logbook on\n\
the PC, with a systemd user unit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Shared libraries come from the binaries; the QML modules, the SVG plugin
# for the icons, the fonts, the mail hand-over and the station data
# (hamradio-files: countries, call suggestions, DOKs) are loaded at run time
# and so are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtqml, \
qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick-shapes, qml6-module-qtquick-dialogs, \
qml6-module-qt-labs-folderlistmodel, libqt6svg6, \
fonts-roboto-unhinted | fonts-roboto, fonts-dejavu-core, xdg-utils, hamradio-files")
# rigctld/rotctld share a radio with other programs (README).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libhamlib-utils")
include(CPack)
