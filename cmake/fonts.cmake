# Finds the installed fonts and tells the one source file that opens them where they are.
function(ravlo_find_font variable file package)
    find_file(${variable} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/smiley-sans opentype/noto NO_DEFAULT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "The font ${file} is missing. Install the package ${package}, or run scripts/setup.")
    endif()
    set_property(SOURCE "${PROJECT_SOURCE_DIR}/src/engine/assets/font_file.cpp" APPEND
                 PROPERTY COMPILE_DEFINITIONS ${variable}="${${variable}}")
endfunction()

ravlo_find_font(RAVLO_FONT_SMILEY_SANS SmileySans-Oblique.ttf fonts-smiley-sans)
ravlo_find_font(RAVLO_FONT_NOTO_SANS_CJK_BOLD NotoSansCJK-Bold.ttc fonts-noto-cjk)
