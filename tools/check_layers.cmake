# Checks that every product folder includes only itself and the layers below it.
#   cmake -DROOT=<source tree> -P tools/check_layers.cmake
# Each quoted #include "folder/..." is looked up in the table below; an include of a layer of
# the same or a higher rank, of the speech engine's inside, of the tests or of a path outside
# the layers is reported, and the script fails when there is any.

# Layer and rank, lowest first. Layers of one rank are siblings and do not include each other.
set(layers
  base 0
  speechengine/include 0
  clip 1
  # The Chinese text front end: the engine's first stage, and behind the component's public
  # TextFrontend.h for velarn-say.
  speechengine/frontend 1
  speechengine 2  # the engine component's inside, which only the component itself includes
  engine 2
  files 2
  sound 2
  resources 2
  reading 3
  ui 4
  app 5)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()

set(names)
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET layers ${i} name)
  list(GET layers ${j} rank)
  list(APPEND names ${name})
  set(rank_${name} ${rank})
endforeach()

# The layer that a path relative to ROOT belongs to; empty when none.
function(layer_of path out)
  set(found "")
  if(path MATCHES "^speechengine/include/")
    set(found speechengine/include)
  elseif(path MATCHES "^speechengine/frontend/")
    set(found speechengine/frontend)
  elseif(path MATCHES "^speechengine/tests/")
    set(found "")
  elseif(path MATCHES "^([^/]+)/")
    set(top ${CMAKE_MATCH_1})
    if(DEFINED rank_${top})
      set(found ${top})
    endif()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The layer that an include names. The engine component's public headers are included as
# "speechengine/X" through their own include directory.
function(layer_of_include include out)
  if(include MATCHES "^speechengine/([^/]+)$" AND EXISTS "${ROOT}/speechengine/include/${include}")
    set(${out} speechengine/include PARENT_SCOPE)
  else()
    layer_of("${include}" found)
    set(${out} "${found}" PARENT_SCOPE)
  endif()
endfunction()

set(violations 0)
set(checked 0)
foreach(name ${names})
  if(name STREQUAL "speechengine/include")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}"
       "${ROOT}/${name}/*.h" "${ROOT}/${name}/*.cpp" "${ROOT}/${name}/*.c" "${ROOT}/${name}/*.in")
  foreach(source ${sources})
    layer_of("${source}" from)
    if(from STREQUAL "")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" include "${line}")
      layer_of_include("${include}" to)
      if(to STREQUAL "")
        message("${source} includes ${include}, which is outside the layers")
        math(EXPR violations "${violations} + 1")
      elseif(to STREQUAL from)
        continue()
      elseif(to STREQUAL "speechengine")
        message("${source} includes ${include}, the inside of the engine component")
        math(EXPR violations "${violations} + 1")
      elseif(NOT rank_${to} LESS rank_${from})
        message("${source} includes ${include}: layer ${to} is not below layer ${from}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "layering: ${violations} include(s) against the layers in ${checked} files")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "layering: no source file found under ${ROOT}")
endif()
message("layering: ${checked} files, every include goes down")
