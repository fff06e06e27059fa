# SPDX-License-Identifier: GPL-3.0-or-later
# The floors whose texts are translated, each with its catalogues, and the
# sources lupdate reads for each. Read by the build and by the check that
# the catalogues are complete.
set(TOLVANIR_TRANSLATION_FLOORS
    core lists feeds playback library player podcasts directories control app
    ui ui_main ui_files ui_podcasts ui_player)
set(TOLVANIR_TRANSLATION_LANGUAGES eo en)
# TOLVANIR_SOURCE_ROOT: the project's folder, set before this file is read.
# The include path lets lupdate find each class's declaration, and so its
# context ("tolvanir::MainWindow").
set(TOLVANIR_LUPDATE_OPTIONS -source-language ja -locations none -no-ui-lines -I ${TOLVANIR_SOURCE_ROOT}/src)

# The folder (or, for the windows' shared parts, the files) of a floor.
function(tolvanir_floor_sources floor root out)
  if(floor STREQUAL "ui")
    file(GLOB files ${root}/src/ui/*.cpp ${root}/src/ui/*.h)
    set(${out} ${files} PARENT_SCOPE)
  elseif(floor MATCHES "^ui_(.*)$")
    set(${out} ${root}/src/ui/${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} ${root}/src/${floor} PARENT_SCOPE)
  endif()
endfunction()
