# The tests of a GoogleTest program registered with CTest, read when ctest
# runs (the include file of velmo_discover_tests in tests/CMakeLists.txt
# calls velmo_discover_tests_impl once the program is newer than its list).
#
# Each test is a ctest test of the name GoogleTest's discovery gives it
# (Suite.Test; a value-parameterised one Prefix/Suite.Test/Value, its
# GetParam() text in place of the index; DISABLED_ cut off and the test
# disabled), except that with BATCH above 1 consecutive plain tests of one
# suite are run BATCH at a time in one process, a ctest test named
# Suite.{TestA,TestB,TestC}: a start of a test program under the sanitizers
# costs more than most of its tests (a Qt program about 0.13 s of CPU, its
# leak check at exit included), and the tests of a process are kept apart by
# the programs' own checks (a test that leaves process-wide state changed
# fails, common/processguard.h and common/qt/stateguard.h). Tests of a
# parameterised or typed suite (the sweeps, one font or face each), disabled
# tests and those named in ALONE (the fixtures' tests, found by their names)
# run one a process, as before.
#
# Every ctest test runs its program through RUNNER (tools/test_run.cpp),
# which passes only when each test of the filter reported its result (the
# test mains record each test's end) and none failed: a process that ended
# early (std::exit(0) in a test, a crash) fails its batch and names the
# tests that did not run. A test shows as skipped when all of its tests
# skipped (RUNNER's status 77); what the program prints decides nothing.
#
# The listing runs the program on Qt's offscreen platform (a Qt test program
# cannot start without one), whatever the shell that runs ctest has set.
#
# Arguments: EXECUTABLE, WORKING_DIR, CTEST_FILE (the file written),
# TEST_LIST (the variable that the file sets to the tests' names, as
# GoogleTest's discovery does), LIST_TIMEOUT (of the listing), BATCH,
# RUNNER, ALONE (a list of test names) and PROPERTIES (set on every test:
# names and values, none of them one of these keywords, which would end
# the list; TIMEOUT did, and took the tests' TIMEOUT and ENVIRONMENT with
# it).

function(velmo_discover_tests_impl)
  cmake_parse_arguments(PARSE_ARGV 0 "" "" "EXECUTABLE;WORKING_DIR;CTEST_FILE;TEST_LIST;LIST_TIMEOUT;BATCH;RUNNER"
    "ALONE;PROPERTIES")
  if(NOT _RUNNER)
    message(FATAL_ERROR "velmo_discover_tests_impl: no RUNNER")
  endif()
  # ctest reads this file in its own process: the variable is put back.
  set(had_platform FALSE)
  if(DEFINED ENV{QT_QPA_PLATFORM})
    set(had_platform TRUE)
    set(platform "$ENV{QT_QPA_PLATFORM}")
  endif()
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${_WORKING_DIR}"
    TIMEOUT ${_LIST_TIMEOUT}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(had_platform)
    set(ENV{QT_QPA_PLATFORM} "${platform}")
  else()
    unset(ENV{QT_QPA_PLATFORM})
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${_EXECUTABLE} failed (${result}):\n${output}\n${errors}")
  endif()
  # The listing as lines; a ";" of a parameter's text is kept.
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")

  # The properties as set_tests_properties arguments, each quoted.
  set(props "")
  foreach(p IN LISTS _PROPERTIES)
    string(APPEND props " [==[${p}]==]")
  endforeach()

  set(script "")
  set(names "")
  set(suite "")
  set(pretty_suite "")
  set(plain_suite FALSE)
  # The batch being gathered: its tests' filters and names.
  set(batch_filters "")
  set(batch_names "")

  foreach(line IN LISTS lines)
    if(line MATCHES "^  ")
      string(STRIP "${line}" test)
      # Suite.Test as the filter names it; the ctest name with the
      # parameter's text in place of its index.
      string(REGEX REPLACE " +#.*" "" bare "${test}")
      set(param FALSE)
      if(test MATCHES "#")
        set(param TRUE)
        string(REGEX REPLACE "/[0-9]+ +# +GetParam\\(\\) = " "/" pretty "${test}")
      else()
        set(pretty "${bare}")
      endif()
      string(REGEX REPLACE "^DISABLED_" "" pretty "${pretty}")
      set(filter "${suite}.${bare}")
      set(name "${pretty_suite}.${pretty}${type_suffix}")
      set(disabled FALSE)
      if(suite MATCHES "^DISABLED_" OR bare MATCHES "^DISABLED_")
        set(disabled TRUE)
      endif()
      set(alone TRUE)
      if(_BATCH GREATER 1 AND plain_suite AND NOT param AND NOT disabled)
        list(FIND _ALONE "${name}" at)
        if(at EQUAL -1)
          set(alone FALSE)
        endif()
      endif()
      if(alone)
        _velmo_flush_batch()
        _velmo_add_one("${name}" "${filter}" "${disabled}")
      else()
        list(APPEND batch_filters "${filter}")
        list(APPEND batch_names "${pretty}")
        list(LENGTH batch_filters n)
        if(n GREATER_EQUAL _BATCH)
          _velmo_flush_batch()
        endif()
      endif()
    elseif(line MATCHES "^([^ #]+)\\.( +#.*)?$")
      _velmo_flush_batch()
      set(suite "${CMAKE_MATCH_1}")
      # A typed suite's tests are named with the type: Suite.Test<Type>.
      set(type_suffix "")
      set(pretty_suite "${suite}")
      if(line MATCHES "#")
        string(REGEX REPLACE "/.*" "" pretty_suite "${suite}")
        string(REGEX REPLACE ".*/[0-9]+[ .#]+TypeParam = (.*)" "<\\1>" type_suffix "${line}")
      endif()
      # Neither parameterised (Prefix/Suite) nor typed (Suite/0 # TypeParam).
      set(plain_suite TRUE)
      if(suite MATCHES "/")
        set(plain_suite FALSE)
      endif()
      string(REGEX REPLACE "^DISABLED_" "" pretty_suite "${pretty_suite}")
    endif()
  endforeach()
  _velmo_flush_batch()

  set(list_text "")
  foreach(n IN LISTS names)
    string(APPEND list_text " [==[${n}]==]")
  endforeach()
  string(APPEND script "set(${_TEST_LIST}${list_text})\n")
  file(WRITE "${_CTEST_FILE}" "${script}")
endfunction()

# One ctest test of the filter (tests : separated) under name, run through
# the runner (skipped when all of its tests skip).
macro(_velmo_add_one name filter disabled)
  string(APPEND script "add_test([==[${name}]==] [==[${_RUNNER}]==] [==[${_EXECUTABLE}]==]"
    " [==[--gtest_filter=${filter}]==] --gtest_also_run_disabled_tests)\n")
  if("${disabled}" STREQUAL "TRUE")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
  endif()
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${_WORKING_DIR}]==]"
    " SKIP_RETURN_CODE 77${props})\n")
  list(APPEND names "${name}")
endmacro()

# The gathered batch as one ctest test (a batch of one under the test's own
# name).
macro(_velmo_flush_batch)
  list(LENGTH batch_filters _velmo_n)
  if(_velmo_n EQUAL 1)
    _velmo_add_one("${pretty_suite}.${batch_names}" "${batch_filters}" FALSE)
  elseif(_velmo_n GREATER 1)
    string(REPLACE ";" "," _velmo_tests "${batch_names}")
    string(REPLACE ";" ":" _velmo_filter "${batch_filters}")
    _velmo_add_one("${pretty_suite}.{${_velmo_tests}}" "${_velmo_filter}" FALSE)
  endif()
  set(batch_filters "")
  set(batch_names "")
endmacro()
