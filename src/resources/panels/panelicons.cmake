# The utilities panel's button images: every image in each colour its themes ask for, plus
# "white", drawn by tools/zbrx_gen_panel_icons.cpp at build time and compiled into the given
# library under ":/images".
set(ZBRX_PANEL_ICON_COLORS
    000000 1a1a1a 202020 2b2b2b 333333 3c3c3c 444444 555555 666666 777777 888888 999999
    aaaaaa bbbbbb cccccc dddddd eeeeee f0f0f0 ffffff 282a36 f8f8f2 bd93f9 002b36 839496
    586e75 fdf6e3 33ff33 00ffff ff2a6d 704214 4a90e2
    white)
set(ZBRX_PANEL_ICON_NAMES "File Properties" "Filter Manager")

function(zbrx_add_panel_icons target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/panel-icons)
  set(images)
  foreach(name IN LISTS ZBRX_PANEL_ICON_NAMES)
    foreach(color IN LISTS ZBRX_PANEL_ICON_COLORS)
      list(APPEND images "${folder}/${name} - ${color}.png")
    endforeach()
  endforeach()
  add_custom_command(OUTPUT ${images}
                     COMMAND zbrx-gen-panel-icons ${folder} ${ZBRX_PANEL_ICON_COLORS}
                     DEPENDS zbrx-gen-panel-icons
                     COMMENT "Drawing the utilities panel's button images"
                     VERBATIM)
  set_source_files_properties(${images} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} "panels" PREFIX "/images" BASE ${folder} FILES ${images})
endfunction()
