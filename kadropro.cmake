# The application shell at the source root: the static library kzshell
# (main window, start-up, device-connect pages) and the kadropro program,
# with the files that live beside the executable.
#
# The mode folders are object libraries: they call the main window by name
# and the main window creates their pages, so their objects go into kzshell
# itself and no library links back to the shell.

add_library(kzshell STATIC
    AppStartUp.h AppStartUp.cpp
    Ui_MainView.h MainView.h MainView.cpp MainViewDevice.cpp MainViewMenu.cpp
    DeviceConnectModel.h DeviceConnectModel.cpp
    Ui_DevConnectNullView.h DevConnectNullView.h DevConnectNullView.cpp
    Ui_DevConnectView.h DevConnectView.h DevConnectView.cpp
    Ui_CDevConnectGuide.h CDevConnectGuide.h CDevConnectGuide.cpp
    Ui_DevConnectSucceedView.h DevConnectSucceedView.h DevConnectSucceedView.cpp
    DeviceNotConnectView.h DeviceNotConnectView.cpp
    SingleInstance.h SingleInstance.cpp
)
set_target_properties(kzshell PROPERTIES AUTOMOC ON)
target_include_directories(kzshell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kzshell PUBLIC
    kzonekeyclean kzeraseall kzerasefragment kzcommonmodule kzphotolargefiles
    kzdialogs kzlockstate kzcommon kzcontroller kzplist kzplatform
    Qt5::Widgets Qt5::Xml Qt5::Network)

# Translations: built from the .ts sources into the "language" folder,
# with Debian's toolkit catalogue beside them.
set(KZ_LANGUAGE_DIR ${KZ_BIN_DIR}/language)
set(KZ_TS_FILES
    ${CMAKE_CURRENT_SOURCE_DIR}/language/Chinese.ts
    ${CMAKE_CURRENT_SOURCE_DIR}/language/English.ts)
set_source_files_properties(${KZ_TS_FILES} PROPERTIES OUTPUT_LOCATION ${KZ_LANGUAGE_DIR})
qt5_add_translation(KZ_QM_FILES ${KZ_TS_FILES})
set(KZ_QT_ZH_CN /usr/share/qt5/translations/qt_zh_CN.qm)

# Files read beside the executable.
set(KZ_SHELL_FILES
    ${CMAKE_CURRENT_SOURCE_DIR}/shellfiles/Chinese_URL.xml
    ${CMAKE_CURRENT_SOURCE_DIR}/shellfiles/deviceType_config.xml
    ${CMAKE_CURRENT_SOURCE_DIR}/shellfiles/language.ini
    ${CMAKE_CURRENT_SOURCE_DIR}/shellfiles/url.xml)
set(KZ_SHELL_FILE_OUTPUTS)
foreach(_kz_file ${KZ_SHELL_FILES})
    get_filename_component(_kz_name ${_kz_file} NAME)
    add_custom_command(OUTPUT ${KZ_BIN_DIR}/${_kz_name}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_kz_file} ${KZ_BIN_DIR}/${_kz_name}
        DEPENDS ${_kz_file})
    list(APPEND KZ_SHELL_FILE_OUTPUTS ${KZ_BIN_DIR}/${_kz_name})
endforeach()
if(EXISTS ${KZ_QT_ZH_CN})
    add_custom_command(OUTPUT ${KZ_LANGUAGE_DIR}/qt_zh_CN.qm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KZ_LANGUAGE_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KZ_QT_ZH_CN} ${KZ_LANGUAGE_DIR}/qt_zh_CN.qm
        DEPENDS ${KZ_QT_ZH_CN})
    list(APPEND KZ_SHELL_FILE_OUTPUTS ${KZ_LANGUAGE_DIR}/qt_zh_CN.qm)
else()
    message(WARNING "qt_zh_CN.qm missing: install qttranslations5-l10n")
endif()
add_custom_target(kadropro_files ALL DEPENDS ${KZ_QM_FILES} ${KZ_SHELL_FILE_OUTPUTS})

add_executable(kadropro main.cpp)
target_link_libraries(kadropro PRIVATE kzshell)
add_dependencies(kadropro kadropro_files)
foreach(_kz_program cachesweep vdevice Teskavon)
    if(TARGET ${_kz_program})
        add_dependencies(kadropro ${_kz_program})
    endif()
endforeach()
