# add_child_directories(): adds every immediate sub-folder that has a CMakeLists.txt,
# so each tool, suite or benchmark keeps its build rules in its own folder.
function(add_child_directories)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
