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
# Its headers are included as "toolkit/numbers.h"; the folder is linked into
# an include root of its own, as for every layer.
set(numbers_include ${CMAKE_CURRENT_BINARY_DIR}/include/earthnumbers)
file(MAKE_DIRECTORY ${numbers_include})
file(CREATE_LINK ${numbers_dir} ${numbers_include}/toolkit SYMBOLIC)
target_include_directories(earthnumbers PUBLIC $<BUILD_INTERFACE:${numbers_include}>)
