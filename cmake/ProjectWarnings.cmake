# project_warnings(target): the warning set every first-party target builds with.
function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
