# The JNI side of the platform bridge (src/platform/jni/) is built only where <jni.h> exists.
# Include before the game library is defined: it takes those sources out of GAME_SOURCES.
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

# After the game library exists: adds the JNI sources when <jni.h> was found.
function(add_platform_jni_sources target)
  if(JNI_FOUND AND PLATFORM_JNI_SOURCES)
    target_sources(${target} PRIVATE ${PLATFORM_JNI_SOURCES})
    target_include_directories(${target} PUBLIC ${JNI_INCLUDE_DIRS})
  endif()
endfunction()
