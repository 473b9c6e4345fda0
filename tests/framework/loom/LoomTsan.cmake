# The thread tests of the main-thread queue and its worker pool, built again
# with ThreadSanitizer: 8 producer threads against the draining thread, and
# callers racing for the pool's places. Any race report fails the test.
add_executable(loom_tsan_tests
  ${CMAKE_SOURCE_DIR}/framework/loom/LoomQueue.cpp
  ${CMAKE_SOURCE_DIR}/framework/loom/LoomWorkers.cpp
  ${CMAKE_SOURCE_DIR}/engine/log/Log.cpp
  ${CMAKE_SOURCE_DIR}/engine/log/LogCapture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoomThreadsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_include_directories(loom_tsan_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(loom_tsan_tests PRIVATE -fsanitize=thread -g -O1)
target_link_options(loom_tsan_tests PRIVATE -fsanitize=thread)
target_link_libraries(loom_tsan_tests PRIVATE GTest::gtest spdlog::spdlog Threads::Threads)
gtest_discover_tests(loom_tsan_tests TEST_PREFIX "tsan." DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1:exitcode=66:second_deadlock_stack=1")
