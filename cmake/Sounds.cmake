# The game's own sounds: assets/sounds/sounds.tsv lists each one with its
# source, an ABC tune (rendered like the song clips) or a .synth expression
# (tools/audio/synth-sound.sh); each is rendered to ${QUIZ_SOUNDS_DIR}/<name>.ogg.
include_guard(GLOBAL)

set(QUIZ_SOUNDS_DIR "${CMAKE_BINARY_DIR}/sounds" CACHE PATH
  "Folder the game's sounds are rendered into")

include(${CMAKE_CURRENT_LIST_DIR}/AudioTools.cmake)

set(_snd_src "${CMAKE_SOURCE_DIR}/assets/sounds")
set(_snd_table "${_snd_src}/sounds.tsv")
set(_synth_script "${CMAKE_SOURCE_DIR}/tools/audio/synth-sound.sh")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_snd_table}")

file(STRINGS "${_snd_table}" _snd_lines ENCODING UTF-8)
list(POP_FRONT _snd_lines _snd_header)
if(NOT _snd_header STREQUAL "sound\tsource\tprogram\taccomp\tlevel\tmax")
  message(FATAL_ERROR "${_snd_table}: unexpected header '${_snd_header}'")
endif()

set(_snd_outputs)
foreach(_line IN LISTS _snd_lines)
  if(_line STREQUAL "" OR _line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" _f "${_line}")
  list(LENGTH _f _n)
  if(NOT _n EQUAL 6)
    message(FATAL_ERROR "${_snd_table}: expected 6 columns in '${_line}'")
  endif()
  list(GET _f 0 _name)
  list(GET _f 1 _source)
  list(GET _f 2 _program)
  list(GET _f 3 _accomp)
  list(GET _f 4 _level)
  list(GET _f 5 _max)
  set(_in "${_snd_src}/${_source}")
  set(_ogg "${QUIZ_SOUNDS_DIR}/${_name}.ogg")
  if(NOT EXISTS "${_in}")
    message(FATAL_ERROR "${_snd_table}: sound ${_name}: no source ${_in}")
  endif()
  if(_level MATCHES "^peak:(.*)$")
    set(_level_args -P ${CMAKE_MATCH_1})
  else()
    set(_level_args -i ${_level})
  endif()
  if(_source MATCHES "\\.synth$")
    set(_cmd ${CMAKE_COMMAND} -E env FFMPEG=${QUIZ_FFMPEG}
      ${QUIZ_BASH} ${_synth_script} ${_level_args} "${_in}" "${_ogg}")
    set(_deps "${_in}" "${_synth_script}")
  else()
    # Sounds keep their natural ending: only the cap cuts with a short fade.
    set(_cmd ${QUIZ_RENDER_ENV} -p ${_program} -c ${_accomp} ${_level_args}
      -l ${_max} -m 0.2 -f 0.4 -s ${QUIZ_SOUNDFONT} -n ${_name} "${_in}" "${_ogg}")
    set(_deps "${_in}" "${CMAKE_SOURCE_DIR}/tools/audio/render-clip.sh")
  endif()
  # The row's settings go into a stamp so a changed row re-renders its sound.
  set(_stamp "${CMAKE_BINARY_DIR}/game_sounds_stamps/${_name}.args")
  file(CONFIGURE OUTPUT "${_stamp}" CONTENT "${_line}\n${QUIZ_SOUNDFONT}\n" @ONLY)
  add_custom_command(OUTPUT "${_ogg}"
    COMMAND ${_cmd}
    DEPENDS ${_deps} "${_stamp}"
    COMMENT "Rendering game sound ${_name}"
    VERBATIM)
  list(APPEND _snd_outputs "${_ogg}")
endforeach()

add_custom_target(game_sounds ALL DEPENDS ${_snd_outputs})
