# Demo song pack: every clip listed in assets/packs/demo/clips.tsv is rendered
# from its ABC tune (abc2midi -> fluidsynth -> ffmpeg) into
# ${QUIZ_DEMO_PACK_DIR}/clips/, one build step per clip so a parallel build
# renders on all cores; the three catalogues are copied beside the clips.
include_guard(GLOBAL)

set(QUIZ_DEMO_PACK_DIR "${CMAKE_BINARY_DIR}/packs/demo" CACHE PATH
  "Folder the demo song pack is rendered into")

include(${CMAKE_CURRENT_LIST_DIR}/AudioTools.cmake)

set(_pack_src "${CMAKE_SOURCE_DIR}/assets/packs/demo")
set(_clip_table "${_pack_src}/clips.tsv")
set(_render_script "${CMAKE_SOURCE_DIR}/tools/audio/render-clip.sh")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_clip_table}")

file(STRINGS "${_clip_table}" _clip_lines ENCODING UTF-8)
list(POP_FRONT _clip_lines _clip_header)
if(NOT _clip_header STREQUAL "clip\ttune\tprogram\ttempo\ttranspose\taccomp")
  message(FATAL_ERROR "${_clip_table}: unexpected header '${_clip_header}'")
endif()

set(_pack_outputs)
set(_row 1)
foreach(_line IN LISTS _clip_lines)
  math(EXPR _row "${_row} + 1")
  if(_line STREQUAL "" OR _line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" _f "${_line}")
  list(LENGTH _f _n)
  if(NOT _n EQUAL 6)
    message(FATAL_ERROR "${_clip_table}:${_row}: expected 6 columns, got ${_n}")
  endif()
  list(GET _f 0 _clip)
  list(GET _f 1 _tune)
  list(GET _f 2 _program)
  list(GET _f 3 _tempo)
  list(GET _f 4 _transpose)
  list(GET _f 5 _accomp)
  set(_abc "${_pack_src}/tunes/${_tune}.abc")
  if(NOT EXISTS "${_abc}")
    message(FATAL_ERROR "${_clip_table}:${_row}: clip ${_clip}: no tune file ${_abc}")
  endif()
  set(_args -p ${_program} -c ${_accomp} -t ${_tempo} -k ${_transpose}
    -s ${QUIZ_SOUNDFONT} -n ${_clip})
  # The arguments live in a stamp file that is rewritten only when they
  # change, so editing one row of clips.tsv re-renders that clip alone.
  set(_stamp "${CMAKE_BINARY_DIR}/demo_pack_stamps/${_clip}.args")
  file(CONFIGURE OUTPUT "${_stamp}" CONTENT "${_args}\n" @ONLY)
  set(_ogg "${QUIZ_DEMO_PACK_DIR}/clips/${_clip}.ogg")
  add_custom_command(OUTPUT "${_ogg}"
    COMMAND ${QUIZ_RENDER_ENV} ${_args} "${_abc}" "${_ogg}"
    DEPENDS "${_abc}" "${_render_script}" "${_stamp}"
    COMMENT "Rendering demo clip ${_clip}"
    VERBATIM)
  list(APPEND _pack_outputs "${_ogg}")
endforeach()

foreach(_cat mixed.tsv polish.tsv english.tsv)
  add_custom_command(OUTPUT "${QUIZ_DEMO_PACK_DIR}/${_cat}"
    COMMAND ${CMAKE_COMMAND} -E copy "${_pack_src}/${_cat}" "${QUIZ_DEMO_PACK_DIR}/${_cat}"
    DEPENDS "${_pack_src}/${_cat}"
    COMMENT "Copying demo catalogue ${_cat}"
    VERBATIM)
  list(APPEND _pack_outputs "${QUIZ_DEMO_PACK_DIR}/${_cat}")
endforeach()

add_custom_target(demo_pack ALL DEPENDS ${_pack_outputs})
