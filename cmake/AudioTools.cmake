# The programs and the soundfont that render the game's audio, found once
# for the demo pack and the game's sounds.
include_guard(GLOBAL)

# Finds an external program of the audio pipeline or stops configuring with
# the Debian package that provides it.
macro(quiz_require_audio_program var name package)
  if(NOT ${var})
    find_program(${var} ${name})
  endif()
  if(NOT ${var})
    message(FATAL_ERROR "${name} not found; it renders the game's audio. "
      "Install the Debian package '${package}' (apt-get install ${package}).")
  endif()
endmacro()

macro(quiz_require_audio_tools)
  quiz_require_audio_program(QUIZ_BASH bash bash)
  quiz_require_audio_program(QUIZ_ABC2MIDI abc2midi abcmidi)
  quiz_require_audio_program(QUIZ_FLUIDSYNTH fluidsynth fluidsynth)
  quiz_require_audio_program(QUIZ_FFMPEG ffmpeg ffmpeg)
  quiz_require_audio_program(QUIZ_FFPROBE ffprobe ffmpeg)
  set(QUIZ_SOUNDFONT "/usr/share/sounds/sf2/TimGM6mb.sf2" CACHE FILEPATH
    "General MIDI soundfont the game's audio is rendered with")
  if(NOT EXISTS "${QUIZ_SOUNDFONT}")
    message(FATAL_ERROR "Soundfont ${QUIZ_SOUNDFONT} not found. Install the "
      "Debian package 'timgm6mb-soundfont' or set QUIZ_SOUNDFONT to another "
      "General MIDI .sf2 file.")
  endif()
  # Every render step starts the same way; the tools come from here, not PATH.
  set(QUIZ_RENDER_ENV ${CMAKE_COMMAND} -E env
    ABC2MIDI=${QUIZ_ABC2MIDI} FLUIDSYNTH=${QUIZ_FLUIDSYNTH}
    FFMPEG=${QUIZ_FFMPEG} FFPROBE=${QUIZ_FFPROBE}
    ${QUIZ_BASH} ${CMAKE_SOURCE_DIR}/tools/audio/render-clip.sh)
endmacro()

quiz_require_audio_tools()
