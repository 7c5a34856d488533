# The game finds its content and its notifier from where its program lies, so the three are installed together
# as they are built, and bin/ gets a link.
set(GAME_HOME lib/pondtrail)

install(TARGETS pondtrail pondtrail-notify DESTINATION ${GAME_HOME}/bin)
install(DIRECTORY ${CONTENT_FOLDER}/ DESTINATION ${GAME_HOME}/content PATTERN ".*" EXCLUDE)
install(FILES ${CONTENT_FOLDER}/art/ui/app-icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME pondtrail.png)

# The prefix is known only at install time, since `cmake --install --prefix` may change it.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE PREFIX)
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${PREFIX}/bin\")
    file(CREATE_LINK ../${GAME_HOME}/bin/pondtrail \"\$ENV{DESTDIR}\${PREFIX}/bin/pondtrail\" SYMBOLIC)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/pondtrail.desktop.in\" \"${PROJECT_BINARY_DIR}/pondtrail.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/pondtrail.desktop DESTINATION share/applications)
