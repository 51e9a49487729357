# Checks tools/discover_tests.cmake on a listing of each kind of test
# (cmake -DWORK=<empty folder> -DRUNNER=<velmo_test_run> -P
# discover_check.cmake): the names and filters of single tests and batches,
# the tests that run alone; then runs the batches it makes of made-up test
# programs through the runner, as ctest runs them: a batch passes only when
# every test reported its result and none failed (a test that ends the
# process with status 0, a crash, a test that prints GoogleTest's
# "[  PASSED  ]" and then fails: the batch fails and names the tests), that
# one whose tests leave a file in its temporary folder fails, and that a
# batch shows as skipped only when all of its tests skip.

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
  TEST_LIST found LIST_TIMEOUT 20 BATCH 3 RUNNER ${RUNNER} ALONE Other.Fixture
  PROPERTIES LABELS lib TIMEOUT 900 ENVIRONMENT A=1)
file(READ ${WORK}/tests.cmake made)

function(expect text)
  string(FIND "${made}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The discovery's file lacks\n  ${text}\nIt holds:\n${made}")
  endif()
endfunction()

# Three plain tests a batch, the next one alone up to the disabled test.
expect("add_test([==[Plain.{A,B,C}]==] [==[${RUNNER}]==] [==[${program}]==] [==[--gtest_filter=Plain.A:Plain.B:Plain.C]==]")
expect("add_test([==[Plain.D]==] [==[${RUNNER}]==] [==[${program}]==] [==[--gtest_filter=Plain.D]==]")
expect("add_test([==[Plain.E]==] [==[${RUNNER}]==] [==[${program}]==] [==[--gtest_filter=Plain.DISABLED_E]==]")
expect("set_tests_properties([==[Plain.E]==] PROPERTIES DISABLED TRUE)")
expect("add_test([==[Plain.F]==]")
# Parameterised and typed tests alone, named as GoogleTest's discovery names them.
expect("add_test([==[Faces/Param.Shapes/7]==] [==[${RUNNER}]==] [==[${program}]==] [==[--gtest_filter=Faces/Param.Shapes/0]==]")
expect("add_test([==[Faces/Param.Shapes/Named  # GetParam() = x y]==] [==[${RUNNER}]==] [==[${program}]==] [==[--gtest_filter=Faces/Param.Shapes/Named]==]")
expect("add_test([==[Typed.Works<int>]==] [==[${RUNNER}]==] [==[${program}]==] [==[--gtest_filter=Typed/0.Works]==]")
# A fixture's test alone, and the suite's next test then alone too.
expect("add_test([==[Other.Fixture]==]")
expect("add_test([==[Other.G]==]")
expect("set(found [==[Plain.{A,B,C}]==] [==[Plain.D]==] [==[Plain.E]==] [==[Plain.F]==]")

# A batch is skipped by the runner's status alone.
# Every property on every test (a name of the discovery's own arguments
# among them once ended the list).
expect("SKIP_RETURN_CODE 77 [==[LABELS]==] [==[lib]==] [==[TIMEOUT]==] [==[900]==] [==[ENVIRONMENT]==] [==[A=1]==])")

# Made-up programs of one suite of three tests, each writing the record of
# the tests' ends as the test mains do, and the runner's verdict on the
# batch the discovery makes of them.
function(add_test name)
  set_property(GLOBAL PROPERTY "velmo_check_command_${name}" "${ARGN}")
endfunction()
function(set_tests_properties)
endfunction()
function(planted kind body expected_status)
  set(exe ${WORK}/${kind}.sh)
  file(WRITE ${exe} "#!/bin/sh
if [ \"$1\" = --gtest_list_tests ]; then printf 'Mid.\\n  A\\n  B\\n  C\\n'; exit 0; fi
r() { echo \"$1 Mid.$2\" >> \"$VELMO_TEST_REPORT\"; }
${body}
")
  file(CHMOD ${exe} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  velmo_discover_tests_impl(EXECUTABLE ${exe} WORKING_DIR ${WORK} CTEST_FILE ${WORK}/${kind}.cmake
    TEST_LIST planted_tests LIST_TIMEOUT 20 BATCH 3 RUNNER ${RUNNER})
  include(${WORK}/${kind}.cmake)
  if(NOT planted_tests STREQUAL "Mid.{A,B,C}")
    message(FATAL_ERROR "${kind}: the discovery made ${planted_tests}, not the batch Mid.{A,B,C}")
  endif()
  get_property(command GLOBAL PROPERTY "velmo_check_command_Mid.{A,B,C}")
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  set(ok FALSE)
  if(expected_status STREQUAL "fail")
    if(NOT status EQUAL 0 AND NOT status EQUAL 77)
      set(ok TRUE)
    endif()
  elseif(status STREQUAL expected_status)
    set(ok TRUE)
  endif()
  if(NOT ok)
    message(FATAL_ERROR "${kind}: the batch ended with ${status}, expected ${expected_status}:\n${out}")
  endif()
  # The tests the runner must name, and those it must not.
  foreach(t IN LISTS ARGN)
    if(t MATCHES "^-(.*)")
      string(FIND "${out}" "\n  ${CMAKE_MATCH_1}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "${kind}: the runner names ${CMAKE_MATCH_1}, which reported:\n${out}")
      endif()
    else()
      string(FIND "${out}" "\n  ${t}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${kind}: the runner does not name ${t}:\n${out}")
      endif()
    endif()
  endforeach()
endfunction()

planted(passes "r passed A; r passed B; r passed C; exit 0" 0)
# A test that ends the process with status 0: the tests after it never run.
planted(exits "r passed A; exit 0" fail -Mid.A Mid.B Mid.C)
# A crash in the second test.
planted(crashes "r passed A; kill -SEGV $$" fail -Mid.A Mid.B Mid.C)
# GoogleTest's texts of success printed by a test that then fails.
planted(prints_passed "r passed A; echo '[  PASSED  ] 3 tests.'; echo '[       OK ] Mid.B (0 ms)'; r failed B; r passed C; exit 0"
  fail -Mid.A Mid.B -Mid.C)
# Every test reported, the process failed after (a leak found at exit).
planted(fails_at_exit "r passed A; r passed B; r passed C; exit 23" 23)
# A filter that no longer matches any test (a renamed test).
planted(matches_none "exit 0" fail Mid.A Mid.B Mid.C)
# A file left in the program's temporary folder.
planted(leaves_temp "r passed A; r passed B; r passed C; touch \"$TMPDIR/left-behind\"; exit 0" fail left-behind)
planted(all_skip "r skipped A; r skipped B; r skipped C; exit 0" 77)
planted(skip_and_fail "r skipped A; r failed B; r skipped C; exit 1" 1 Mid.B)

# A library program's tests that leave process-wide state changed, run by
# the batches the discovery makes of them: the guard fails each.
velmo_discover_tests_impl(EXECUTABLE ${GUARD} WORKING_DIR ${WORK} CTEST_FILE ${WORK}/guard.cmake
  TEST_LIST guard_tests LIST_TIMEOUT 20 BATCH 3 RUNNER ${RUNNER})
include(${WORK}/guard.cmake)
set(batch "Planted.{LeavesTheLocaleChanged,RestoresWhatItChanged,LeavesTheWorkingFolderChanged}")
if(NOT guard_tests STREQUAL "${batch};PlantedSink.LeavesTheMessageSinkChanged")
  message(FATAL_ERROR "The guard's tests were made ${guard_tests}")
endif()
foreach(t IN LISTS guard_tests)
  get_property(command GLOBAL PROPERTY "velmo_check_command_${t}")
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(status EQUAL 0 OR NOT out MATCHES "The test left process-wide state changed")
    message(FATAL_ERROR "${t} passed or failed for another reason (${status}):\n${out}")
  endif()
  if(t STREQUAL batch)
    if(NOT out MATCHES "was: C locale C\n" OR NOT out MATCHES "now: working folder /\n"
       OR NOT out MATCHES "failed \\(exit status 1\\):\n  Planted.LeavesTheLocaleChanged\n  Planted.LeavesTheWorkingFolderChanged\n")
      message(FATAL_ERROR "${t}: not the failures of the locale and the working folder:\n${out}")
    endif()
  elseif(NOT out MATCHES "font library message sink")
    message(FATAL_ERROR "${t}: not the failure of the message sink:\n${out}")
  endif()
endforeach()
message(STATUS "discovery: as expected")
