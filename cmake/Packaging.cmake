# Installing the game like any Linux game, and its Debian package (cpack -G DEB).
# The binaries, the art pack and the icons are installed next to their targets (hosts/, assets/);
# this file adds the menu entry, the manual pages, the documents and the package's own fields.

# VX_PACKAGING_DIR, VX_VERSION, VX_MAINTAINER and VX_RELEASE_DATE come from cmake/Version.cmake.

# Manual pages and the changelog are installed compressed (gzip -n: no name or time stamp inside,
# so the same sources give the same package).
find_program(VX_GZIP gzip REQUIRED)
set(VX_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(vx_compressed "")
foreach(page vexorial.6 vexorial-headless.6)
  configure_file(${VX_PACKAGING_DIR}/${page}.in ${VX_PACKAGING_OUT}/${page} @ONLY)
endforeach()
configure_file(${VX_PACKAGING_DIR}/com.veltrano.vexorial.metainfo.xml.in
  ${VX_PACKAGING_OUT}/com.veltrano.vexorial.metainfo.xml @ONLY)
foreach(src ${VX_PACKAGING_OUT}/vexorial.6 ${VX_PACKAGING_OUT}/vexorial-headless.6 ${VX_PACKAGING_DIR}/changelog)
  get_filename_component(name ${src} NAME)
  add_custom_command(OUTPUT ${VX_PACKAGING_OUT}/${name}.gz
    COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" ${VX_GZIP} ${src} ${VX_PACKAGING_OUT}/${name}.gz
    DEPENDS ${src}
    VERBATIM)
  list(APPEND vx_compressed ${VX_PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${vx_compressed})
# Building only the game (as ./run does) still leaves everything `cmake --install` copies.
if(TARGET vexorial)
  add_dependencies(vexorial packaging_files)
  if(TARGET app_icon)
    add_dependencies(vexorial app_icon)
  endif()
endif()

install(FILES ${VX_PACKAGING_DIR}/vexorial.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VX_PACKAGING_OUT}/com.veltrano.vexorial.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VX_PACKAGING_OUT}/vexorial.6.gz ${VX_PACKAGING_OUT}/vexorial-headless.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VX_PACKAGING_DIR}/copyright ${VX_PACKAGING_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME vexorial)
set(CPACK_PACKAGE_VERSION ${VX_VERSION})
set(CPACK_PACKAGE_CONTACT ${VX_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "The Vexorial developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "beauty-salon and dress-up game for children")
set(CPACK_PACKAGE_DESCRIPTION
  "Pick one of four girls, give her a salon makeover and then dress her up.
The salon has shampoo and conditioner with rinsing, face masks and cream
painted on with brushes, steam, pimples and stray brows to take away,
under-eye shades, the dryer, a towel and cucumber slices. The wardrobe has
twelve categories, from tops and dresses to earrings and hair styles.

Played by touch or with the mouse, in a window. There are no adverts and no
purchases, and nothing leaves the machine. The package also holds
vexorial-headless, which plays the game from a script without a window.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries the programs link come from dpkg-shlibdeps. Beside them: Mesa's EGL and GL drivers,
# which the game draws with (the libraries it links load them, so dpkg-shlibdeps cannot see them),
# and the label font when the package links to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri")
if(VX_FONT_LINK)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-dejavu-core")
endif()
include(CPack)
