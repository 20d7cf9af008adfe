# The generated asset folder ${FC_ASSET_DIR}: pictures (tools/artgen), sounds (tools/soundgen)
# and the font, and its installation. Included by the top-level CMakeLists.txt after the tools.

set(FC_SOUND_FILES bgsound.mp3 CatchFish.mp3 Topli.mp3 PlayButton.mp3 pop_up_open.mp3
    Select_Item.mp3 ClickOnButton.mp3)

# Sounds: soundgen writes all seven at once, re-made when soundgen changes or one is missing.
if(TARGET soundgen)
  set(fc_sound_outputs)
  foreach(f ${FC_SOUND_FILES})
    list(APPEND fc_sound_outputs ${FC_ASSET_DIR}/${f})
  endforeach()
  set(fc_sound_stamp ${CMAKE_BINARY_DIR}/stamps/sound_assets.stamp)
  add_custom_command(
    OUTPUT ${fc_sound_stamp} ${fc_sound_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FC_ASSET_DIR} ${CMAKE_BINARY_DIR}/stamps
    COMMAND soundgen ${FC_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${fc_sound_stamp}
    DEPENDS soundgen
    COMMENT "Synthesising the sounds into ${FC_ASSET_DIR}"
    VERBATIM)
  add_custom_target(sound_assets ALL DEPENDS ${fc_sound_stamp})
else()
  add_custom_target(sound_assets ALL
    COMMAND ${CMAKE_COMMAND} -E echo "sound_assets: soundgen was not built (libmp3lame missing), no sounds generated")
endif()

# Font: Liberation Sans Bold (metric-compatible with the bold grotesque the layout assumes),
# installed under the file name the game asks for, with its licence beside it.
set(FC_FONT_SOURCE /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    CACHE FILEPATH "TrueType file installed as \"Arial Bold.ttf\"")
set(FC_FONT_LICENSE /usr/share/doc/fonts-liberation2/copyright
    CACHE FILEPATH "Licence of FC_FONT_SOURCE, installed as \"Arial Bold.LICENSE.txt\"")
if(EXISTS ${FC_FONT_SOURCE} AND EXISTS ${FC_FONT_LICENSE})
  set(fc_font_out "${FC_ASSET_DIR}/Arial Bold.ttf")
  set(fc_font_licence_out "${FC_ASSET_DIR}/Arial Bold.LICENSE.txt")
  add_custom_command(
    OUTPUT ${fc_font_out} ${fc_font_licence_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FC_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${FC_FONT_SOURCE} ${fc_font_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${FC_FONT_LICENSE} ${fc_font_licence_out}
    DEPENDS ${FC_FONT_SOURCE} ${FC_FONT_LICENSE}
    COMMENT "Installing Liberation Sans Bold as \"Arial Bold.ttf\""
    VERBATIM)
  add_custom_target(font_assets ALL DEPENDS ${fc_font_out} ${fc_font_licence_out})
else()
  message(WARNING "Font ${FC_FONT_SOURCE} or its licence not found (install fonts-liberation2, see scripts/setup): "
                  "the game will run without \"Arial Bold.ttf\"")
  add_custom_target(font_assets ALL)
endif()

# The window's icon: the application icon at 128 px from the art generator's icon set.
if(TARGET app_icons)
  set(fc_window_icon ${FC_ASSET_DIR}/icon-128.png)
  add_custom_command(
    OUTPUT ${fc_window_icon}
    COMMAND ${CMAKE_COMMAND} -E copy ${FC_ICON_DIR}/icon-128.png ${fc_window_icon}
    DEPENDS app_icons ${CMAKE_CURRENT_BINARY_DIR}/tools/artgen/icons.stamp
    COMMENT "Copying the window icon into ${FC_ASSET_DIR}"
    VERBATIM)
  add_custom_target(icon_assets ALL DEPENDS ${fc_window_icon})
else()
  add_custom_target(icon_assets ALL)
endif()

# Everything the game reads; the pictures come from tools/artgen when it is part of the tree.
add_custom_target(assets ALL)
add_dependencies(assets sound_assets font_assets icon_assets)
if(TARGET art_assets)
  add_dependencies(assets art_assets)
endif()

# Code that needs the asset folder (tests, tools) links this and reads the FC_ASSET_DIR macro.
add_library(fc_asset_location INTERFACE)
target_compile_definitions(fc_asset_location INTERFACE FC_ASSET_DIR="${FC_ASSET_DIR}")

install(DIRECTORY ${FC_ASSET_DIR}/ DESTINATION share/fish-carousel/assets)
