# SPDX-License-Identifier: GPL-3.0-or-later
# The program is built in layers, one static library each, every layer
# linking only those beneath it:
#   earthcheckedmath  physics/checked_math  the checked arithmetic, standard C++
#   earthphysics      physics/         the motion and the Earth's model, standard C++
#   earthnumbers      toolkit/ (part)  the number texts, Qt Core and earthcheckedmath
#   earthtoolkit      toolkit/         our layer over Qt Widgets
#   earthplot         plot/            plots of a function
#   earthshape        ShapeWithScale/  the body's view over the shape control
#   earthinfos        infos/           the information window and its pages
#   earthmain         earth/           the main window
#   earthapp          app/             the start-up, owning both windows
#   earthtunnel       resources/       the compiled-in resources, and all of the above
# and the executable on top. A layer's headers are included by folder
# ("toolkit/edit.h"), and each layer sees only its own folder and those of
# the layers it links: a file that reaches across a layer fails to build
# (tests/layers.sh proves it). The main window sees nothing of the
# information window but the interface it is given, TInfoWindowLink
# (earth/info_window.h), which the start-up implements.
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

# earthtunnel_layer(<target> LINKS <target>...): the layer of the calling
# folder, a static library of every .cpp/.h in it (main.cpp aside, which is
# the executable's), seen as "<folder>/name.h", linking the layers given.
# The sources are globbed, so a new file in the folder is picked up. Only
# the layers just beneath are named: what they link, they pass on.
function(earthtunnel_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  earthtunnel_expose(${target} ${folder})
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()
