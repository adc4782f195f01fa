# The program finds its data in ../share/pawlora, so an installation works under any prefix and can be moved.
install(TARGETS pawlora DESTINATION bin)

# Art, sound, texts and levels ship as they were baked, without their sources.
install(DIRECTORY resources/ DESTINATION share/pawlora
        REGEX "/resources/(Art|Sound|Localisation|Levels)$" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION share/pawlora)

# The software centre finds the game's page by the metainfo's id, which names the desktop entry too.
install(FILES cmake/example.pawlora.pawlora.desktop DESTINATION share/applications)
install(FILES cmake/example.pawlora.pawlora.metainfo.xml DESTINATION share/metainfo)
foreach(size 64 256)
    install(FILES ${PROJECT_BINARY_DIR}/baked/Icon/pawlora-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME pawlora.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Pawlora <support@pawlora.example>")
set(CPACK_PACKAGE_DESCRIPTION "Swap pieces across sunny islands, and spend what you win on pets that help on the board.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-comfortaa")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, libgl1")
include(CPack)
