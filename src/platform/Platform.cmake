# The platform bridge's build settings and its JNI side (src/platform/jni/), which is built only where
# <jni.h> exists. Include before the game library is defined: it takes the JNI sources out of
# GAME_SOURCES; configure_platform(game) then adds what applies.
set(PLATFORM_BUG_REPORT_URL "https://www.dunmoor-studio.com/support/baccarat" CACHE STRING
  "Address the desktop program opens for a bug report")
set(PLATFORM_SHARE_URL "https://twitter.com/intent/tweet?text=" CACHE STRING
  "Share address the desktop program opens with the percent-encoded tweet text appended")
set(PLATFORM_SHARE_LINK "https://dunmoor-studio.com/get/baccarat" CACHE STRING
  "Short address of the game's store page that every shared picture's text begins with")

list(FILTER GAME_SOURCES EXCLUDE REGEX "/platform/jni/")
file(GLOB_RECURSE PLATFORM_JNI_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/jni/*.cpp)
# Debian's JDK has no default-java link here; point the search at it unless JAVA_HOME says otherwise.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64 CACHE PATH "JDK used for the JNI side of the bridge")
endif()
find_package(JNI QUIET COMPONENTS JVM)
if(JNI_FOUND)
  message(STATUS "Platform bridge: JNI side built against ${JNI_INCLUDE_DIRS}")
else()
  message(STATUS "Platform bridge: <jni.h> not found, JNI side not built")
endif()

function(configure_platform target)
  target_compile_definitions(${target} PRIVATE
    PLATFORM_BUG_REPORT_URL="${PLATFORM_BUG_REPORT_URL}" PLATFORM_SHARE_URL="${PLATFORM_SHARE_URL}"
    PLATFORM_SHARE_LINK="${PLATFORM_SHARE_LINK}")
  if(JNI_FOUND AND PLATFORM_JNI_SOURCES)
    target_sources(${target} PRIVATE ${PLATFORM_JNI_SOURCES})
    target_include_directories(${target} PUBLIC ${JNI_INCLUDE_DIRS})
  endif()
endfunction()
