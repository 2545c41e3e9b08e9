# Where `cmake --install` and the Debian package put the game: the GNU folders under the prefix.
# The program finds its assets relative to its own folder, so the tree can be installed or moved
# anywhere; INSTALLED_ASSETS_FROM_BINDIR is that relative path (the engine is built with it).
include(GNUInstallDirs)
set(PROGRAM_NAME baccarat)
# The reverse-DNS name of the desktop entry, the icons and the metainfo.
set(APPLICATION_ID com.dunmoor.baccarat)
set(ASSET_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/${PROGRAM_NAME})
file(RELATIVE_PATH INSTALLED_ASSETS_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ASSET_INSTALL_DIR})
