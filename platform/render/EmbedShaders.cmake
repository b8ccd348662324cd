# Writes the GLSL files as C++ string constants (kShader_<file name>), so the program carries its
# shaders and a web build needs no file access for them. Run by the build with -DOUT= -DSRC=.
set(text "// Made by EmbedShaders.cmake from platform/render/shaders/*.glsl; edit those.\n#pragma once\n")
foreach(file ${SRC})
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${file}" body)
  string(APPEND text "inline constexpr const char* kShader_${name} = R\"glsl(${body})glsl\";\n")
endforeach()
file(WRITE "${OUT}.tmp" "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUT}.tmp" "${OUT}")
