# SPDX-License-Identifier: GPL-3.0-or-later
# earthcheckedmath: the checked arithmetic and its faults, standard C++ only,
# the one part of the physics layer that the number texts, and so the toolkit
# and the plot, may use. Its include root holds physics/checked_math.h alone:
# a file that links it sees no other header of physics/. Included by the
# physics' build and by the fuzz project.
set(checked_math_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(earthcheckedmath STATIC ${checked_math_dir}/checked_math.cpp ${checked_math_dir}/checked_math.h)
set_target_properties(earthcheckedmath PROPERTIES AUTOMOC OFF)
# Its header, like every layer's, is C++20: say so to whoever links it.
target_compile_features(earthcheckedmath PUBLIC cxx_std_20)
set(checked_math_include ${CMAKE_CURRENT_BINARY_DIR}/include/earthcheckedmath)
file(MAKE_DIRECTORY ${checked_math_include}/physics)
file(CREATE_LINK ${checked_math_dir}/checked_math.h ${checked_math_include}/physics/checked_math.h SYMBOLIC)
target_include_directories(earthcheckedmath PUBLIC $<BUILD_INTERFACE:${checked_math_include}>)
