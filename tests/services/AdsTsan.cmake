# The advert paths that cross threads, built again with ThreadSanitizer: SDK
# callbacks arriving on other threads (as the Java SDK's do) through the
# advert manager and the main-thread queue, and the desktop SDK's worker
# thread end to end. The sources on those paths are instrumented; the rest
# of the game links uninstrumented and runs on the main thread only. Any race
# report fails the test.
set(LOCKWISE_ADS_TSAN_SOURCES
  framework/loom/Loom.cpp
  framework/loom/LoomQueue.cpp
  framework/loom/LoomWorkers.cpp
  services/ads/TBAdsManager.cpp
  services/sdk/TBPluginListener.cpp
  services/sdk/TBPluginSDKMgr.cpp
  services/sdk/desktop/DesktopAdOverlay.cpp
  services/sdk/desktop/DesktopAdsWorker.cpp
  services/sdk/desktop/TBADSPluginDesktop.cpp
  services/sdk/desktop/TBAnalysisPluginDesktop.cpp
  services/sdk/desktop/TBPluginSDKDesktop.cpp)
list(TRANSFORM LOCKWISE_ADS_TSAN_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
add_executable(ads_tsan_tests
  ${LOCKWISE_ADS_TSAN_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/ads/TBAdsUnitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopSystemTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_include_directories(ads_tsan_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(ads_tsan_tests PRIVATE
  LOCKWISE_RESOURCE_DIR="${CMAKE_SOURCE_DIR}/Resources"
  LOCKWISE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
target_compile_options(ads_tsan_tests PRIVATE -fsanitize=thread -g -O1)
target_link_options(ads_tsan_tests PRIVATE -fsanitize=thread)
target_link_libraries(ads_tsan_tests PRIVATE game GTest::gtest GTest::gmock)
gtest_discover_tests(ads_tsan_tests TEST_PREFIX "tsan." DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1:exitcode=66:second_deadlock_stack=1")
