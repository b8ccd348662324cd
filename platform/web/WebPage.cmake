# ff_web_page(<target>): links the game as a page (farefair.html/.js/.wasm and its content as the
# preloaded farefair.data) into the build folder, with the manifest, the icons and the service
# worker beside it.
set(FF_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The fonts the text engine looks for, except the CJK collection (20 MB): CJK text falls back to
# the next face that has the glyph, or to boxes.
set(FF_WEB_FONTS
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

function(ff_web_page target)
  set(content "${CMAKE_SOURCE_DIR}/content")
  # SHELL: keeps each flag with its value (CMake folds repeated options otherwise).
  set(preload "SHELL:--preload-file ${content}@/content")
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
