# Run by cpack before and after it packs (CPACK_PRE_BUILD_SCRIPTS, CPACK_POST_BUILD_SCRIPTS):
# the modes in the package are the usual ones whatever the umask of whoever packs, as dpkg-deb
# would make them. cpack takes the directories' modes, and the modes of the archive members it
# writes itself, from the files it made, and those follow the umask.
if(NOT DEFINED CPACK_PACKAGE_FILES)
    # Before: the directories made while installing into the staging tree.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
            file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    return()
endif()

# After: each member's mode in the .deb's ar headers (60 bytes each after the 8-byte "!<arch>\n";
# the mode is 8 characters at 40, the size 10 at 48; members are padded to even sizes) is set
# to 100644.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${deb}" size)
    set(offset 8)
    while(offset LESS size)
        file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
        endif()
        math(EXPR mode_at "${offset} + 40")
        execute_process(
            COMMAND sh -c "printf '%-8s' 100644 | dd of=\"$1\" bs=1 seek=\"$2\" conv=notrunc status=none"
                    sh "${deb}" ${mode_at}
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
