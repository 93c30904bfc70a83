# Bakes resources/ into the folder of the same name beside the programs: pictures become PNG
# at their full and at half size, scores become WAV, everything else is copied, and the fonts come
# from their system packages.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(source_folder ${PROJECT_SOURCE_DIR}/resources)
set(baked_folder ${PROJECT_BINARY_DIR}/resources)
set(baked_files)

# Bakes `input` into the resource `name` with a command in which <out> stands for the result.
function(kalvora_bake input name)
  set(output ${baked_folder}/${name})
  cmake_path(GET output PARENT_PATH folder)
  list(TRANSFORM ARGN REPLACE "<out>" ${output} OUTPUT_VARIABLE command)
  list(GET command 0 tool)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${command}
    DEPENDS ${input} ${tool}
    COMMENT "Baking ${name}"
    VERBATIM)
  set(baked_files ${baked_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${source_folder} ${source_folder}/*)
foreach(name IN LISTS names)
  set(input ${source_folder}/${name})
  if(name MATCHES "(.*)\\.svg$")
    kalvora_bake(${input} ${CMAKE_MATCH_1}.png ${RSVG_CONVERT} ${input} -o <out>)
    kalvora_bake(${input} ${CMAKE_MATCH_1}.half.png ${RSVG_CONVERT} ${input} --zoom 0.5 -o <out>)
  elseif(name MATCHES "(.*)\\.score$")
    kalvora_bake(${input} ${CMAKE_MATCH_1}.wav kalvora-synth ${input} <out>)
  elseif(NOT name MATCHES "\\.md$")
    kalvora_bake(${input} ${name} ${CMAKE_COMMAND} -E copy ${input} <out>)
  endif()
endforeach()

foreach(font Comfortaa-Bold.ttf Loma-Bold.otf DroidSansFallbackFull.ttf)
  find_file(FONT_${font} ${font} REQUIRED
            PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/comfortaa opentype/tlwg truetype/droid)
  kalvora_bake(${FONT_${font}} Fonts/${font} ${CMAKE_COMMAND} -E copy ${FONT_${font}} <out>)
endforeach()

add_custom_target(kalvora_assets ALL DEPENDS ${baked_files})
