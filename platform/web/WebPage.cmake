# ff_web_page(<target>): links the game as a page (farefair.html/.js/.wasm and its content as the
# preloaded farefair.data) into the build folder, with the manifest, the icons and the service
# worker beside it.
set(FF_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The fonts the text engine looks for. The CJK collection (20 MB) goes in cut down to the
# characters of the game's own text (subset_cjk.py), at the path where the engine looks for it.
set(FF_WEB_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(FF_WEB_FONTS
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

# A Python with fontTools (python3-fonttools, installed by tools/setup-web.sh): Debian's own first,
# as a Python of the user's may come first on the PATH without it.
find_program(FF_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(FF_PATH_PYTHON python3)
foreach(py ${FF_SYSTEM_PYTHON} ${FF_PATH_PYTHON})
  execute_process(COMMAND "${py}" -c "import fontTools.subset" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing EQUAL 0)
    set(FF_FONT_PYTHON "${py}")
    break()
  endif()
endforeach()
if(NOT FF_FONT_PYTHON)
  message(FATAL_ERROR "no Python with fontTools for the web page's CJK font: run tools/setup-web.sh")
endif()

# ff_web_cjk_font(<target> <out var>): the cut-down CJK collection, remade when the content's text
# changes; sets <out var> to its preload flag.
function(ff_web_cjk_font target var)
  set(out "${CMAKE_BINARY_DIR}/fonts/NotoSansCJK-Regular.ttc")
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*.xml" "${CMAKE_SOURCE_DIR}/content/*.json")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${FF_FONT_PYTHON}" "${FF_WEB_DIR}/subset_cjk.py" "${FF_WEB_CJK_FONT}" "${CMAKE_SOURCE_DIR}/content" "${out}"
    DEPENDS "${FF_WEB_DIR}/subset_cjk.py" "${FF_WEB_CJK_FONT}" ${texts}
    COMMENT "Cutting the CJK font down to the game's characters" VERBATIM)
  add_custom_target(${target}_cjk DEPENDS "${out}")
  add_dependencies(${target} ${target}_cjk)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${out}")
  set(${var} "SHELL:--preload-file ${out}@${FF_WEB_CJK_FONT}" PARENT_SCOPE)
endfunction()

function(ff_web_page target)
  set(content "${CMAKE_SOURCE_DIR}/content")
  # SHELL: keeps each flag with its value (CMake folds repeated options otherwise).
  set(preload "SHELL:--preload-file ${content}@/content")
  ff_web_cjk_font(${target} cjk)
  list(APPEND preload "${cjk}")
  foreach(font ${FF_WEB_FONTS})
    if(EXISTS "${font}")
      list(APPEND preload "SHELL:--preload-file ${font}@${font}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
    LINK_DEPENDS "${FF_WEB_DIR}/shell.html;${FF_WEB_DIR}/pre.js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=4194304 -sFETCH=1 -lidbfs.js -sENVIRONMENT=web -sMINIFY_HTML=0
    "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap']"
    # SDL's audio calls these JS helpers from its inline scripts, which the linker cannot see.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${FF_WEB_DIR}/js_helpers.json"
    "SHELL:--shell-file ${FF_WEB_DIR}/shell.html" "SHELL:--pre-js ${FF_WEB_DIR}/pre.js" ${preload})
  # Content changes repackage the data file.
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${content}/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${content_files})
  set(page_files manifest.webmanifest icon-192.png icon-512.png sw.js)
  set(outputs "")
  set(inputs "")
  foreach(f ${page_files})
    list(APPEND outputs "${CMAKE_BINARY_DIR}/${f}")
    list(APPEND inputs "${FF_WEB_DIR}/${f}")
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DOUT=${CMAKE_BINARY_DIR} -DWEB=${FF_WEB_DIR} -P "${FF_WEB_DIR}/PackagePage.cmake"
    DEPENDS ${target} "$<TARGET_FILE:${target}>" ${inputs} "${FF_WEB_DIR}/PackagePage.cmake"
    COMMENT "Packaging the web page" VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${outputs})
endfunction()
