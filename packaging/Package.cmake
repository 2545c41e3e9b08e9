# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install` installs, under
# /usr, with the dependencies dpkg-shlibdeps reads from the program's shared libraries.
set(PACKAGE_MAINTAINER "Dunmoor Studio <games@dunmoor-studio.com>" CACHE STRING "The Debian package's maintainer")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Dunmoor Studio")
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casino Baccarat with a lucky wheel and a scratch card")
set(CPACK_PACKAGE_DESCRIPTION "Play Baccarat against the house at eight themed tables whose stakes grow
tenfold from one table to the next. Lottery tickets pay for a lucky wheel and a lucky scratch card;
the chips are play money.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PLATFORM_SHARE_LINK})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL loads the GL libraries when the window opens, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgles2 | libgl1")
# Links open in the browser through xdg-open; Mesa draws where no other GL driver is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
