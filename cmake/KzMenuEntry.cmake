# Run by cmake --install (component "menu"): puts kadropro into the desktop's
# application menu of the user who installs, pointing at the program folder
# just laid out at CMAKE_INSTALL_PREFIX:
#
#   <data>/applications/kadropro.desktop
#   <data>/icons/hicolor/<N>x<N>/apps/kadropro.png
#
# with <data> = $XDG_DATA_HOME, else ~/.local/share. Set before this script:
# KZ_MENU_TEMPLATE (the entry's template), KZ_ICON_FOLDER (the hicolor folder
# of the drawn icons) and KZ_ICON_SIZES.
#
# A staged install (DESTDIR set, as packaging does) writes nothing here: the
# staged folder is not where the program will run, and the user's home is no
# part of a package. "cmake --install <build> --component bundle" lays out
# the folder alone; -DKZ_MENU_ENTRY=OFF at configure time drops this step.

if(NOT "$ENV{DESTDIR}" STREQUAL "")
    message(STATUS "Menu entry: not written, DESTDIR is set (a staged install)")
    return()
endif()

# A relative XDG_DATA_HOME is invalid and is ignored, as the XDG base
# directory specification asks.
set(_kz_data "$ENV{XDG_DATA_HOME}")
if(NOT IS_ABSOLUTE "${_kz_data}")
    if("$ENV{HOME}" STREQUAL "")
        message(STATUS "Menu entry: not written, neither XDG_DATA_HOME nor HOME is set")
        return()
    endif()
    set(_kz_data "$ENV{HOME}/.local/share")
endif()

get_filename_component(_kz_program "${CMAKE_INSTALL_PREFIX}/kadropro" ABSOLUTE)
if(_kz_program MATCHES "[\r\n\t]")
    message(STATUS "Menu entry: not written, the folder's path holds a control character")
    return()
endif()

# Exec= is a command line: a path with a reserved character is quoted, and
# inside the quotes ", `, $ and \ are escaped; % is doubled as a literal
# percent sign. Then the value, like TryExec=, is a desktop entry string,
# whose backslashes are doubled.
string(REPLACE "%" "%%" _kz_exec "${_kz_program}")
if(_kz_program MATCHES "[] \"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\" _kz_exec "${_kz_exec}")
    string(REPLACE "\"" "\\\"" _kz_exec "${_kz_exec}")
    string(REPLACE "`" "\\`" _kz_exec "${_kz_exec}")
    string(REPLACE "$" "\\$" _kz_exec "${_kz_exec}")
    set(_kz_exec "\"${_kz_exec}\"")
endif()
string(REPLACE "\\" "\\\\" KZ_EXEC "${_kz_exec}")
string(REPLACE "\\" "\\\\" KZ_TRY_EXEC "${_kz_program}")

set(_kz_entry "${_kz_data}/applications/kadropro.desktop")
file(MAKE_DIRECTORY "${_kz_data}/applications")
configure_file("${KZ_MENU_TEMPLATE}" "${_kz_entry}" @ONLY)
message(STATUS "Installing: ${_kz_entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_kz_entry}")

foreach(_kz_size ${KZ_ICON_SIZES})
    file(INSTALL "${KZ_ICON_FOLDER}/${_kz_size}x${_kz_size}/apps/kadropro.png"
        DESTINATION "${_kz_data}/icons/hicolor/${_kz_size}x${_kz_size}/apps")
endforeach()
# A cache of the user's icon folder, where there is one, would hide the new
# icon until it is rebuilt.
find_program(_kz_icon_cache gtk-update-icon-cache)
if(_kz_icon_cache AND EXISTS "${_kz_data}/icons/hicolor/icon-theme.cache")
    execute_process(COMMAND "${_kz_icon_cache}" -f -t -q "${_kz_data}/icons/hicolor")
endif()
