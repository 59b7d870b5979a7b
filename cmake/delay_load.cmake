# Delay-loaded system libraries for the Windows build. A program that imports a library the
# ordinary way maps it, and every library it imports, before its first line runs; under Wine
# each one costs start-up time. Linked through a delay-import library instead, a library is
# loaded by the first call of one of its functions.
#
#   pointseek_delay_load(TARGET NAME...)
#
# replaces each NAME (shell32, ole32, ...) among TARGET's link libraries with a delay-import
# library of the same exports, made with dlltool from the tool chain's import library, and
# adds the delay-load helper. The replacement runs when the calling directory has been read,
# so libraries linked after the call are covered too; a NAME that TARGET does not link is
# left out.
include_guard(GLOBAL)

find_program(POINTSEEK_DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool REQUIRED)
find_program(POINTSEEK_NM NAMES x86_64-w64-mingw32-nm nm REQUIRED)

# The delay-import library of NAME as an imported target, pointseek_delay_NAME.
function(_pointseek_delay_library name)
  if(TARGET pointseek_delay_${name})
    return()
  endif()
  find_library(import_lib_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
  set(import_lib ${import_lib_${name}})
  execute_process(COMMAND ${POINTSEEK_NM} ${import_lib} OUTPUT_VARIABLE symbols
                  COMMAND_ERROR_IS_FATAL ANY)
  # Every function of the import library: its "__imp_" pointers.
  string(REGEX MATCHALL "I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
  list(TRANSFORM imports REPLACE "^I __imp_" "")
  list(REMOVE_DUPLICATES imports)
  list(SORT imports)
  list(JOIN imports "\n  " exports)
  set(dir ${CMAKE_BINARY_DIR}/delayload)
  file(CONFIGURE OUTPUT ${dir}/${name}.def
       CONTENT "LIBRARY ${name}.dll\nEXPORTS\n  ${exports}\n" @ONLY)
  set(out ${dir}/lib${name}_delay.a)
  add_custom_command(OUTPUT ${out}
    COMMAND ${POINTSEEK_DLLTOOL} --input-def ${dir}/${name}.def --dllname ${name}.dll
            --output-delaylib ${out}
    DEPENDS ${dir}/${name}.def
    COMMENT "Delay-import library of ${name}.dll" VERBATIM)
  add_custom_target(pointseek_delay_${name}_lib DEPENDS ${out})
  add_library(pointseek_delay_${name} STATIC IMPORTED GLOBAL)
  set_target_properties(pointseek_delay_${name} PROPERTIES IMPORTED_LOCATION ${out})
endfunction()

function(_pointseek_delay_replace target)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${property})
    if(NOT libs)
      continue()
    endif()
    set(delayed FALSE)
    foreach(name IN LISTS ARGN)
      list(FIND libs ${name} at)
      if(at GREATER_EQUAL 0)
        _pointseek_delay_library(${name})
        list(REMOVE_AT libs ${at})
        list(INSERT libs ${at} pointseek_delay_${name})
        add_dependencies(${target} pointseek_delay_${name}_lib)
        set(delayed TRUE)
      endif()
    endforeach()
    # The helper that the delay-import libraries call on each library's first use.
    if(delayed)
      list(APPEND libs delayimp)
    endif()
    set_target_properties(${target} PROPERTIES ${property} "${libs}")
  endforeach()
endfunction()

function(pointseek_delay_load target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL _pointseek_delay_replace [[${target}]] ${ARGN})")
endfunction()
