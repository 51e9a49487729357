# Checks tools/discover_tests.cmake on a listing of each kind of test
# (cmake -DWORK=<empty folder> -P discover_check.cmake): the names and
# filters of single tests and batches, the tests that run alone, and that a
# batch shows as skipped only when all of its tests skip (a batch with a
# skipped and a failed test must not pass as skipped).

include(${CMAKE_CURRENT_LIST_DIR}/discover_tests.cmake)

set(listing [=[Running main() from gtest_main.cc
Plain.
  A
  B
  C
  D
  DISABLED_E
  F
Faces/Param.
  Shapes/0  # GetParam() = 7
  Shapes/Named  # GetParam() = x y
Typed/0.  # TypeParam = int
  Works
Other.
  Fixture
  G
]=])
file(WRITE ${WORK}/listing.txt "${listing}")
set(program ${WORK}/program.sh)
file(WRITE ${program} "#!/bin/sh\ncat '${WORK}/listing.txt'\n")
file(CHMOD ${program} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

velmo_discover_tests_impl(EXECUTABLE ${program} WORKING_DIR ${WORK} CTEST_FILE ${WORK}/tests.cmake
  TEST_LIST found TIMEOUT 20 BATCH 3 ALONE Other.Fixture PROPERTIES LABELS lib)
file(READ ${WORK}/tests.cmake made)

function(expect text)
  string(FIND "${made}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The discovery's file lacks\n  ${text}\nIt holds:\n${made}")
  endif()
endfunction()

# Three plain tests a batch, the next one alone up to the disabled test.
expect("add_test([==[Plain.{A,B,C}]==] [==[${program}]==] [==[--gtest_filter=Plain.A:Plain.B:Plain.C]==]")
expect("add_test([==[Plain.D]==] [==[${program}]==] [==[--gtest_filter=Plain.D]==]")
expect("add_test([==[Plain.E]==] [==[${program}]==] [==[--gtest_filter=Plain.DISABLED_E]==]")
expect("set_tests_properties([==[Plain.E]==] PROPERTIES DISABLED TRUE)")
expect("add_test([==[Plain.F]==]")
# Parameterised and typed tests alone, named as GoogleTest's discovery names them.
expect("add_test([==[Faces/Param.Shapes/7]==] [==[${program}]==] [==[--gtest_filter=Faces/Param.Shapes/0]==]")
expect("add_test([==[Faces/Param.Shapes/Named  # GetParam() = x y]==] [==[${program}]==] [==[--gtest_filter=Faces/Param.Shapes/Named]==]")
expect("add_test([==[Typed.Works<int>]==] [==[${program}]==] [==[--gtest_filter=Typed/0.Works]==]")
# A fixture's test alone, and the suite's next test then alone too.
expect("add_test([==[Other.Fixture]==]")
expect("add_test([==[Other.G]==]")
expect("set(found [==[Plain.{A,B,C}]==] [==[Plain.D]==] [==[Plain.E]==] [==[Plain.F]==]")

# The skip patterns: a single test's any skip, a batch's all three.
expect("SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\] 3 tests, listed below]==]")
set(batch_skip "\\[  SKIPPED \\] 3 tests, listed below")
set(one_skipped_one_failed "[  SKIPPED ] 1 test, listed below:\n[  FAILED  ] 1 test, listed below:\n")
if(one_skipped_one_failed MATCHES "${batch_skip}")
  message(FATAL_ERROR "A batch with a failed test would show as skipped")
endif()
if(NOT "[  SKIPPED ] 3 tests, listed below:\n" MATCHES "${batch_skip}")
  message(FATAL_ERROR "A batch whose tests all skip would not show as skipped")
endif()
message(STATUS "discovery: as expected")
