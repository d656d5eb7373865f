# kz_settings_file(<default> <target>)
#
# Puts the default settings file kadropro.ini at <target> when none is there.
# A file already there holds the deployer's addresses and accounts and is
# kept; one without a [Links] group is given the default one. Used when the
# build fills its program folder and when the install lays one out, so both
# follow the same rule.
function(kz_settings_file default target)
    if(NOT EXISTS "${target}")
        get_filename_component(folder "${target}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(READ "${default}" content)
        file(WRITE "${target}" "${content}")
        set(KZ_SETTINGS_FILE_ACTION "written" PARENT_SCOPE)
        return()
    endif()
    file(READ "${target}" kept)
    if(kept MATCHES "\\[Links\\]")
        set(KZ_SETTINGS_FILE_ACTION "kept" PARENT_SCOPE)
        return()
    endif()
    file(READ "${default}" content)
    string(FIND "${content}" "[Links]" links_at)
    string(SUBSTRING "${content}" ${links_at} -1 links)
    file(APPEND "${target}" "\n${links}")
    set(KZ_SETTINGS_FILE_ACTION "kept, given the default [Links]" PARENT_SCOPE)
endfunction()
