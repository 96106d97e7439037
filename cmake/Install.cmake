# What `cmake --install` puts under the prefix (for one user: --prefix ~/.local): the three
# programs, the modules they load, the desktop entries and the data-file type. The installation keeps a list of its
# files, relative to the prefix, in share/karvolin-dexamora/install-manifest.txt; the
# uninstaller removes exactly those. Included last, so that its final step sees every file.

install(TARGETS karvolin-dexamora vantor-update karvolin-dexamora-uninstall RUNTIME DESTINATION bin)
# The modules loaded with their first use, where the programs look for them (platform/ProgramModule).
install(TARGETS kd_mail kd_zip kd_network kd_secrets kd_spelling kd_signature
        LIBRARY DESTINATION lib/karvolin-dexamora)
install(FILES ${CMAKE_SOURCE_DIR}/dist/karvolin-dexamora.xml DESTINATION share/mime/packages)

# The desktop entries name the programs by their absolute paths, known only once the prefix is.
install(CODE "set(KD_STAGE \"${CMAKE_BINARY_DIR}/install-stage\")")
install(CODE [[
    # One argument of the Exec key, escaped as the program's own file-type registration does.
    set(kd_bin "${CMAKE_INSTALL_PREFIX}/bin")
    string(REPLACE "\\" "\\\\\\\\" kd_bin "${kd_bin}")
    string(REPLACE "\"" "\\\\\"" kd_bin "${kd_bin}")
    string(REPLACE "`" "\\\\`" kd_bin "${kd_bin}")
    string(REPLACE "$" "\\\\$" kd_bin "${kd_bin}")
    string(REPLACE "%" "%%" kd_bin "${kd_bin}")
    file(WRITE "${KD_STAGE}/karvolin-dexamora.desktop"
        "[Desktop Entry]\nType=Application\nName=KARVOLIN-DEXAMORA\nComment=Karvolindexamora-Daten\n"
        "Icon=x-office-document\n"
        "Exec=\"${kd_bin}/karvolin-dexamora\" %f\nMimeType=application/x-karvolindexamora;\n"
        "Terminal=false\nCategories=Office;\n")
    file(WRITE "${KD_STAGE}/karvolin-dexamora-uninstall.desktop"
        "[Desktop Entry]\nType=Application\nName=Karvolindexamora entfernen\nIcon=edit-delete\n"
        "Exec=\"${kd_bin}/karvolin-dexamora-uninstall\"\nTerminal=false\nCategories=Settings;\n")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
         FILES "${KD_STAGE}/karvolin-dexamora.desktop" "${KD_STAGE}/karvolin-dexamora-uninstall.desktop")
]])

# The desktop learns the data-file type and its program at once: the mime and desktop caches of
# the prefix are built now (a package's DESTDIR install leaves that to the package's triggers).
# The caches are shared with other programs of the prefix and so stay out of the manifest; the
# uninstaller builds them again without the program.
install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "")
        find_program(kd_update_mime update-mime-database)
        find_program(kd_update_desktop update-desktop-database)
        if(kd_update_mime)
            execute_process(COMMAND "${kd_update_mime}" "${CMAKE_INSTALL_PREFIX}/share/mime" TIMEOUT 120)
        endif()
        if(kd_update_desktop)
            execute_process(COMMAND "${kd_update_desktop}" "${CMAKE_INSTALL_PREFIX}/share/applications" TIMEOUT 120)
        endif()
    endif()
]])

install(CODE [[
    set(kd_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    set(kd_manifest "share/karvolin-dexamora/install-manifest.txt")
    set(kd_lines "")
    foreach(kd_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        file(RELATIVE_PATH kd_relative "${kd_root}" "${kd_file}")
        string(APPEND kd_lines "${kd_relative}\n")
    endforeach()
    string(APPEND kd_lines "${kd_manifest}\n")
    message(STATUS "Installing: ${kd_root}/${kd_manifest}")
    file(WRITE "${kd_root}/${kd_manifest}" "${kd_lines}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${kd_root}/${kd_manifest}")
]])
