# The binary's tests run without audio or video devices; in the sanitizer
# build with the leak suppressions of the system libraries the test
# executables carry too.
set(LOCKWISE_APP_TEST_ENV "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
if(LOCKWISE_SANITIZE)
  list(APPEND LOCKWISE_APP_TEST_ENV
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")
endif()

# Command lines the lockwise binary refuses with a message instead of running.
# The empty arguments are written out here: a function's ARGN would drop them.
add_test(NAME app.ShotRefusesAnEmptySceneName
  COMMAND lockwise shot "" --out ${CMAKE_CURRENT_BINARY_DIR}/empty-scene.png)
add_test(NAME app.PlayRefusesAnEmptySceneName
  COMMAND lockwise play --headless --frames 1 --scene "")
set_tests_properties(app.ShotRefusesAnEmptySceneName PROPERTIES
  PASS_REGULAR_EXPRESSION "lockwise shot: the scene name is empty")
set_tests_properties(app.PlayRefusesAnEmptySceneName PROPERTIES
  PASS_REGULAR_EXPRESSION "lockwise play: --scene needs a scene name")
set_tests_properties(app.ShotRefusesAnEmptySceneName app.PlayRefusesAnEmptySceneName PROPERTIES
  ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")

# The game binary itself on damaged and non-regular save files.
add_test(NAME app.SaveFiles COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/SaveFilesTest.sh $<TARGET_FILE:lockwise>)
set_tests_properties(app.SaveFiles PROPERTIES ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")

# Installs into a temporary prefix and runs the installed binary from another folder.
add_test(NAME app.InstalledBinaryRunsFromAnyFolder
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/InstallTest.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(app.InstalledBinaryRunsFromAnyFolder PROPERTIES
  ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")

# The content check over the shipped content, the test level and a broken folder.
add_test(NAME app.Lint COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/LintTest.sh $<TARGET_FILE:lockwise> ${CMAKE_SOURCE_DIR})
set_tests_properties(app.Lint PROPERTIES ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")

# Record and replay through the binary, with the play-throughs of tests/play.
add_test(NAME app.RecordAndReplay COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/ReplayTest.sh $<TARGET_FILE:lockwise>
  ${CMAKE_CURRENT_SOURCE_DIR}/play/FsmRoom.replay.jsonl ${CMAKE_SOURCE_DIR})
set_tests_properties(app.RecordAndReplay PROPERTIES ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")

# A shot with a panel shown by the game.
add_test(NAME app.ShotShowsAPanel COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/ShotShowTest.sh $<TARGET_FILE:lockwise> ${CMAKE_SOURCE_DIR})
set_tests_properties(app.ShotShowsAPanel PROPERTIES ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")
# The scene graph through the binary: SVG by Graphviz, dot text, dot missing, bad scenes.
add_test(NAME app.Graph COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/GraphTest.sh $<TARGET_FILE:lockwise> ${CMAKE_SOURCE_DIR})
set_tests_properties(app.Graph PROPERTIES ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")
# The solver over the shipped levels and the test level, its replay file, and its fixtures.
add_test(NAME app.Solve COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/SolveTest.sh $<TARGET_FILE:lockwise> ${CMAKE_SOURCE_DIR})
set_tests_properties(app.Solve PROPERTIES ENVIRONMENT "${LOCKWISE_APP_TEST_ENV}")
