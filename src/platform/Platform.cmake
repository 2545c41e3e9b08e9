# The platform bridge's build settings, and the sources built only where <jni.h> exists: each folder's
# jni/ subfolder (the bridge's JNI side in platform/jni/, the exported entry points in application/jni/).
set(PLATFORM_BUG_REPORT_URL "https://www.dunmoor-studio.com/support/baccarat" CACHE STRING
  "Address the desktop program opens for a bug report")
set(PLATFORM_SHARE_URL "https://twitter.com/intent/tweet?text=" CACHE STRING
  "Share address the desktop program opens with the percent-encoded tweet text appended")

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
    PLATFORM_BUG_REPORT_URL="${PLATFORM_BUG_REPORT_URL}" PLATFORM_SHARE_URL="${PLATFORM_SHARE_URL}")
endfunction()

# configure_jni(<target> <folder>): adds <folder>/jni/*.cpp where <jni.h> exists.
function(configure_jni target folder)
  file(GLOB_RECURSE jni_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/jni/*.cpp)
  if(JNI_FOUND AND jni_sources)
    target_sources(${target} PRIVATE ${jni_sources})
    target_include_directories(${target} PUBLIC ${JNI_INCLUDE_DIRS})
  endif()
endfunction()
