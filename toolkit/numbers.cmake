# SPDX-License-Identifier: GPL-3.0-or-later
# earthnumbers: the number texts of the toolkit (reading and writing numbers
# in the locale's form, rounding, the errors they raise), on Qt Core and the
# physics layer's checked arithmetic alone (earthcheckedmath). Included by the
# toolkit's build and by the fuzz project, which links it with the fuzzer's
# instrumentation; it expects Qt6::Core to be found and the earthcheckedmath
# target to exist.
set(numbers_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(earthnumbers STATIC
  ${numbers_dir}/errors.cpp ${numbers_dir}/errors.h
  ${numbers_dir}/numbers.cpp ${numbers_dir}/numbers.h
  ${numbers_dir}/rounding.cpp ${numbers_dir}/rounding.h)
target_link_libraries(earthnumbers PUBLIC earthcheckedmath Qt6::Core)
set_target_properties(earthnumbers PROPERTIES AUTOMOC OFF)
target_compile_features(earthnumbers PUBLIC cxx_std_20)
# Its headers are included as "toolkit/numbers.h", from an include root of
# its own that holds these three alone: a number text that includes any
# other header of the toolkit ("toolkit/timer.h") fails to build.
set(numbers_include ${CMAKE_CURRENT_BINARY_DIR}/include/earthnumbers)
# A build tree made before linked the whole folder here: the link goes, so
# that the headers' links are not written into the source tree through it.
if(IS_SYMLINK ${numbers_include}/toolkit)
  file(REMOVE ${numbers_include}/toolkit)
endif()
file(MAKE_DIRECTORY ${numbers_include}/toolkit)
foreach(header errors.h numbers.h rounding.h)
  file(CREATE_LINK ${numbers_dir}/${header} ${numbers_include}/toolkit/${header} SYMBOLIC)
endforeach()
target_include_directories(earthnumbers PUBLIC $<BUILD_INTERFACE:${numbers_include}>)
