# SPDX-License-Identifier: GPL-3.0-or-later
# The program is built in layers, one library each, every layer linking only
# those beneath it:
#   earthcheckedmath  physics/checked_math  the checked arithmetic, standard C++
#   earthphysics      physics/         the motion and the Earth's model, standard C++
#   earthnumbers      toolkit/ (part)  the number texts, Qt Core and earthcheckedmath
#   earthtoolkit      toolkit/         our layer over Qt Widgets
#   earthplot         plot/            plots of a function
#   earthtunnel       earth/ infos/ ShapeWithScale/ app/ resources/   the windows
# and the executable on top. A layer's headers are included by folder
# ("toolkit/edit.h"), and each layer sees only its own folders and those of
# the layers it links: a file that reaches across a layer fails to build.
# The physics proper is linked by the windows' layer alone; the toolkit and
# the plot see of it only physics/checked_math.h.
include_guard(GLOBAL)

# earthtunnel_expose(<target> <folder>...): the target and its users include
# the headers of <folder> (a folder of the source tree) as "<folder>/name.h".
# The folders are linked into an include root of the target's own in the
# build tree, so that the source tree's root is never on the include path.
function(earthtunnel_expose target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()
