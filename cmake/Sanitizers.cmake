# SPDX-License-Identifier: GPL-3.0-or-later
# EARTHTUNNEL_SANITIZE builds every target of the project with AddressSanitizer
# (LeakSanitizer included) and UndefinedBehaviorSanitizer. Undefined behaviour
# aborts instead of printing and going on, so a test that hits it fails.
# Include this right after project(), before any target is made: the flags
# are directory options and reach only the targets created after them.
include_guard(GLOBAL)

option(EARTHTUNNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(EARTHTUNNEL_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "EARTHTUNNEL_SANITIZE needs g++ or clang++, not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  set(earthtunnel_sanitize_flags
    -fsanitize=address,undefined
    -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_compile_options(${earthtunnel_sanitize_flags})
  add_link_options(${earthtunnel_sanitize_flags})
  message(STATUS "Sanitizers: ${earthtunnel_sanitize_flags}")
endif()
