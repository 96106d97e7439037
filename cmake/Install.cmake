# What `cmake --install` puts under the prefix (for one user: --prefix ~/.local): the three
# programs, the modules they load, the desktop entries, the program's icon and the data-file
# type. The installation keeps a list of its files, relative to the prefix, in
# share/karvolin-dexamora/install-manifest.txt; the uninstaller removes exactly those. Included last, so that its final step sees every file.

install(TARGETS karvolin-dexamora vantor-update karvolin-dexamora-uninstall RUNTIME DESTINATION bin)
# The modules loaded with their first use, where the programs look for them (platform/ProgramModule).
install(TARGETS kd_mail kd_zip kd_network kd_secrets kd_spelling kd_signature
        LIBRARY DESTINATION lib/karvolin-dexamora)
install(FILES ${CMAKE_SOURCE_DIR}/dist/karvolin-dexamora.xml DESTINATION share/mime/packages)
# The program's own icon, for its desktop entry and its data files, in the sizes it is drawn in.
foreach(kd_size 16 22 24 32)
    install(FILES ${CMAKE_SOURCE_DIR}/src/session/ui/icons/${kd_size}/x-office-document.png
            DESTINATION share/icons/hicolor/${kd_size}x${kd_size}/apps RENAME karvolin-dexamora.png)
endforeach()

# The desktop entries name the programs by their absolute paths, known only once the prefix is;
# they are written straight into the prefix, so that installing writes nothing into the build.
install(CODE [[
    # One argument of the Exec key, escaped as the program's own file-type registration does.
    set(kd_bin "${CMAKE_INSTALL_PREFIX}/bin")
    string(REPLACE "\\" "\\\\\\\\" kd_bin "${kd_bin}")
    string(REPLACE "\"" "\\\\\"" kd_bin "${kd_bin}")
    string(REPLACE "`" "\\\\`" kd_bin "${kd_bin}")
    string(REPLACE "$" "\\\\$" kd_bin "${kd_bin}")
    string(REPLACE "%" "%%" kd_bin "${kd_bin}")
    set(kd_applications "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
    string(APPEND kd_program_entry
        "[Desktop Entry]\nType=Application\nName=KARVOLIN-DEXAMORA\n"
        "Comment=Bewerbungen schreiben: Lebenslauf, Anschreiben, persönliches Profil und Deckblatt\n"
        "Icon=karvolin-dexamora\n"
        "Exec=\"${kd_bin}/karvolin-dexamora\" %f\nMimeType=application/x-karvolindexamora;\n"
        "Terminal=false\nCategories=Office;\n")
    string(APPEND kd_uninstall_entry
        "[Desktop Entry]\nType=Application\nName=Karvolindexamora entfernen\nIcon=edit-delete\n"
        "Exec=\"${kd_bin}/karvolin-dexamora-uninstall\"\nTerminal=false\nCategories=Settings;\n")
    foreach(kd_entry IN ITEMS program uninstall)
        if(kd_entry STREQUAL "program")
            set(kd_path "${kd_applications}/karvolin-dexamora.desktop")
        else()
            set(kd_path "${kd_applications}/karvolin-dexamora-uninstall.desktop")
        endif()
        message(STATUS "Installing: ${kd_path}")
        file(WRITE "${kd_path}" "${kd_${kd_entry}_entry}")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${kd_path}")
    endforeach()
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
    # The list above, in the prefix, is the installation's; CMake's own copy would go into the
    # build folder, which an installation leaves as it is (it may be read-only or shared).
    return()
]])
