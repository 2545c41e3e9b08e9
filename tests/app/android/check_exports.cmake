# Checks a built phone library with the binutils of its own target: it is built for PROCESSOR, and its
# dynamic symbol table defines exactly the entry points the platform calls, nothing of the engine or game.
# cmake -DNM=... -DREADELF=... -DLIBRARY=... -DPROCESSOR=... -P check_exports.cmake
set(expected
  JNI_OnLoad
  Java_com_dunmoor_baccarat_DMActivity_queueRedeemCode
  Java_com_dunmoor_baccarat_DMActivity_updateShop
  Java_com_wendle_twitter_Twitter_nativeCallback
  loadWatchData)
set(machines aarch64 "AArch64" x86_64 "Advanced Micro Devices X86-64")

execute_process(COMMAND ${READELF} --file-header ${LIBRARY} OUTPUT_VARIABLE header RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${LIBRARY}")
endif()
list(FIND machines ${PROCESSOR} index)
if(index LESS 0)
  message(FATAL_ERROR "no ELF machine name known for the processor ${PROCESSOR}")
endif()
math(EXPR index "${index} + 1")
list(GET machines ${index} machine)
if(NOT header MATCHES "Machine: +${machine}\n")
  string(REGEX MATCH "Machine:[^\n]*" found "${header}")
  message(FATAL_ERROR "${LIBRARY} is not built for ${PROCESSOR}: ${found}")
endif()

execute_process(COMMAND ${NM} --dynamic --defined-only --format=posix ${LIBRARY}
  OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
string(REGEX REPLACE "\n$" "" table "${table}")
string(REPLACE "\n" ";" lines "${table}")
set(exported)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " .*" "" name "${line}")
  list(APPEND exported ${name})
endforeach()
list(SORT exported)
if(NOT exported STREQUAL expected)
  set(extra ${exported})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${exported})
  message(FATAL_ERROR "${LIBRARY} exports the wrong symbols\n  missing: ${missing}\n  extra: ${extra}")
endif()
message(STATUS "${LIBRARY} (${machine}) exports exactly: ${exported}")
