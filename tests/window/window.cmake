# Tests of the window build (included from tests/CMakeLists.txt).
if(NOT TARGET quizsdl)
  return()
endif()

set(WINDOW_DIR ${CMAKE_CURRENT_SOURCE_DIR}/window)

# The window platform's own parts: contacts and taps, typing, the screen
# fit, the advertisement panel, and the platform in SDL's dummy window.
add_executable(quiz-window-tests
  ${WINDOW_DIR}/stage_input_tests.cpp
  ${WINDOW_DIR}/ads_tests.cpp
  ${WINDOW_DIR}/platform_tests.cpp)
target_link_libraries(quiz-window-tests PRIVATE quizsdl GTest::gtest GTest::gtest_main)
target_compile_definitions(quiz-window-tests PRIVATE QUIZ_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
gtest_discover_tests(quiz-window-tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

add_executable(quiz-png-check ${WINDOW_DIR}/png_check.cpp)
target_link_libraries(quiz-png-check PRIVATE PkgConfig::SDL2)

add_executable(quiz-window-testscenes ${WINDOW_DIR}/testscenes_window_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner/TestScenes.cpp)
target_include_directories(quiz-window-testscenes PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/runner)
target_link_libraries(quiz-window-testscenes PRIVATE quizsdl)
target_compile_definitions(quiz-window-testscenes PRIVATE QUIZ_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")

# In a real X window under Xvfb; skipped (77) where there is no Xvfb.
set(WINDOW_OUT ${CMAKE_CURRENT_BINARY_DIR}/window)
add_test(NAME window.testscenes_in_window
  COMMAND sh ${WINDOW_DIR}/run-in-xvfb.sh ${WINDOW_OUT}/testscenes
          $<TARGET_FILE:quiz-window-testscenes> ${WINDOW_OUT}/testscenes/prefs.json
          ${WINDOW_DIR}/testscenes_in_window.scn)
add_test(NAME window.menu_to_match
  COMMAND sh ${WINDOW_DIR}/run-in-xvfb.sh ${WINDOW_OUT}/menu_to_match
          $<TARGET_FILE:quiz> --prefs ${WINDOW_OUT}/menu_to_match/prefs.json
          --script ${WINDOW_DIR}/menu_to_match.scn
          -- $<TARGET_FILE:quiz-png-check> menu_pl.png menu_en.png match.png)
# Three people play rounds 1 and 2 through in the window, in real time.
add_test(NAME window.three_people_play_two_rounds
  COMMAND sh ${WINDOW_DIR}/run-in-xvfb.sh ${WINDOW_OUT}/three_people
          $<TARGET_FILE:quiz> --prefs ${WINDOW_OUT}/three_people/prefs.json
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/match_three_people_play_two_rounds.scn)
set_tests_properties(window.testscenes_in_window window.menu_to_match window.three_people_play_two_rounds PROPERTIES
  SKIP_RETURN_CODE 77 RESOURCE_LOCK xvfb TIMEOUT 300
  ENVIRONMENT "SDL_AUDIODRIVER=dummy")
