# The game finds its files from where its program lies, so the installed tree can be moved as a whole.
install(TARGETS veilgate DESTINATION bin)
# Installed without its debug information, which stays with the build's own copy.
if(CMAKE_STRIP)
    install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all
                                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/veilgate\" COMMAND_ERROR_IS_FATAL ANY)")
endif()
# The sheets and the sound recipes are only read by the build, which bakes them. The developer panel's looks go only
# into a developer build.
if(VEILGATE_DEVELOPER_TOOLS)
    set(developer_only "^$")
else()
    set(developer_only "/assets/prefabs/(debug|popups/Popup_DebugOptions\\.xml)$")
endif()
install(DIRECTORY assets ${SHARE}/baked DESTINATION share/veilgate REGEX "/assets/(sheets|audio)$" EXCLUDE
        REGEX "${developer_only}" EXCLUDE)
install(FILES cmake/veilgate.desktop DESTINATION share/applications)
install(FILES assets/art/menu/window_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME veilgate.svg)
