# The program folder: "cmake --install <build> [--prefix <folder>]" lays out
# one self-contained folder with the three programs, the device library and
# its helper, vdevice, the translations and every file the programs read
# beside themselves (component "bundle"), and puts kadropro into the user's
# application menu (component "menu", cmake/KzMenuEntry.cmake). The programs
# keep their settings and records beside themselves, so the folder stays the
# user's and writable: the default prefix is one the user owns. A .tar.gz of
# the same folder: "cpack -G TGZ" in the build folder.

# What the folder holds; "cmake --build <build> --target bundle" builds just
# that (scripts/run.sh does).
set(KZ_BUNDLE_TARGETS kadropro opsrunner cachesweep vdevice Teskavon kzdriver)
add_custom_target(bundle)
add_dependencies(bundle ${KZ_BUNDLE_TARGETS} kadropro_files)

# kadropro finds the device library beside itself, wherever the folder is
# (the library finds its helper Teskavon the same way). The other programs
# load nothing of ours and keep no search path.
set_target_properties(kadropro PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${KZ_BUNDLE_TARGETS}
    RUNTIME DESTINATION . COMPONENT bundle
    LIBRARY DESTINATION . COMPONENT bundle)
install(FILES ${KZ_SHELL_FILES} DESTINATION . COMPONENT bundle)
install(FILES ${KZ_QM_FILES} DESTINATION language COMPONENT bundle)
if(EXISTS ${KZ_QT_ZH_CN})
    install(FILES ${KZ_LANGUAGE_DIR}/qt_zh_CN.qm DESTINATION language COMPONENT bundle)
endif()
# The default settings; a settings file already in the folder (the
# deployer's addresses and accounts) is kept, as in the build's folder.
install(CODE "
    include(\"${CMAKE_SOURCE_DIR}/cmake/KzSettingsFile.cmake\")
    set(_kz_ini \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/kadropro.ini\")
    kz_settings_file(\"${CMAKE_SOURCE_DIR}/dialogs/kadropro.ini\" \"\${_kz_ini}\")
    message(STATUS \"Installing: \${_kz_ini} (\${KZ_SETTINGS_FILE_ACTION})\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_kz_ini}\")
    " COMPONENT bundle)

option(KZ_MENU_ENTRY "cmake --install also puts kadropro into the user's application menu" ON)
if(KZ_MENU_ENTRY)
    install(CODE "
        set(KZ_MENU_TEMPLATE \"${CMAKE_SOURCE_DIR}/cmake/kadropro.desktop.in\")
        set(KZ_ICON_FOLDER \"${CMAKE_SOURCE_DIR}/Resources/icons/hicolor\")
        set(KZ_ICON_SIZES 16 22 24 32 48 64 128 256 512)
        " COMPONENT menu)
    install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/KzMenuEntry.cmake COMPONENT menu)
endif()

# The archive holds the folder alone, under one top folder; unpacked anywhere
# it runs as it is.
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME kadropro)
set(CPACK_PACKAGE_VENDOR Vestrel)
set(CPACK_PACKAGE_FILE_NAME kadropro-${PROJECT_VERSION}-Linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};kadropro;bundle;/")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
include(CPack)
